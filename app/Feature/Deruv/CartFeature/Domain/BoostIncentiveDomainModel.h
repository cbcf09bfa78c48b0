#pragma once

#include <cstdint>

namespace quorva {

// How many more boost-eligible selections reach the next combi-boost level, and its percentage.
struct BoostIncentiveDomainModel {
    std::int64_t additionalSelections = 0;
    double additionalPercentage = 0;

    bool operator==(const BoostIncentiveDomainModel&) const = default;
};

}  // namespace quorva
