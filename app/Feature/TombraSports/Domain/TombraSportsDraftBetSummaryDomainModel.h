#pragma once

#include <cstdint>

namespace quorva {

// What one line covers and whether it can be played.
struct TombraSportsDraftBetSummaryDomainModel {
    bool isStarted = false;
    std::int64_t doublesCount = 0;
    std::int64_t triplesCount = 0;
    // Combinations covered, one euro each.
    std::int64_t stake = 0;
    bool isStakeLimitExceeded = false;
    bool isValid = false;

    bool operator==(const TombraSportsDraftBetSummaryDomainModel&) const = default;
};

}  // namespace quorva
