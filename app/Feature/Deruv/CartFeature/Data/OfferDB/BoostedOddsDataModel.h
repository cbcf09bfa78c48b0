#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <string>

namespace quorva {

// One boosted combination row of the offer, as the boosted-odds cart snapshots it.
struct BoostedOddsDataModel {
    std::int64_t marketBonusId = 0;
    platform::Date finTs{};
    std::int64_t bonusPer = 0;
    double coteBefore = 0;
    double coteAfter = 0;
    std::int64_t tendance = 0;
    std::int64_t compRef = 0;
    std::int64_t sportRef = 0;
    std::int64_t indexList = 0;
    std::int64_t marketTypeId = 0;
    std::string marketTypeLabel;

    bool operator==(const BoostedOddsDataModel&) const = default;
};

}  // namespace quorva
