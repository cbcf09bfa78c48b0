#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// What the floating cart button shows: the bets of both carts, and the one odds value that
// sums the bet slip up when there is one.
struct FloatingButtonDomainModel {
    std::int64_t betsCount = 0;
    std::optional<double> odds;

    bool operator==(const FloatingButtonDomainModel&) const = default;
};

}  // namespace quorva
