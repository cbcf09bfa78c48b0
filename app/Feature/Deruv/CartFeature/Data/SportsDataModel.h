#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// Snapshot of a sport row of the offer database.
struct SportsDataModel {
    std::int64_t sportId = 0;
    std::string sport;
    std::int64_t sortOrder = 0;

    bool operator==(const SportsDataModel&) const = default;
};

}  // namespace quorva
