#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One outcome (button) of an offer market.
struct OutComeDataModel {
    double odds = 0;
    std::string lib;
    std::int64_t pos = 0;
    std::int64_t status = 0;
    std::int64_t winner = 0;
    std::optional<std::int64_t> percentage;

    bool operator==(const OutComeDataModel&) const = default;
};

}  // namespace quorva
