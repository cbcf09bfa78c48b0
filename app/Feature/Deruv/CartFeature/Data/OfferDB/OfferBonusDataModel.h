#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// One line of a boosted combination, as the boosted-odds cart snapshots it.
struct OfferBonusDataModel {
    std::int64_t marketId = 0;
    std::int64_t marketBonusId = 0;
    double cote = 0;
    std::string match;
    std::string pronostic;
    std::int64_t sortOrder = 0;
    std::int64_t indexList = 0;
    std::int64_t outcomePos = 0;
    std::int64_t eventId = 0;

    bool operator==(const OfferBonusDataModel&) const = default;
};

}  // namespace quorva
