#pragma once

#include "app/Data/Source/Sqlite/OfferBonusOfferDataModel.h"

#include "platform/core/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// One running boosted odds with its lines, as the boosted-odds screen lists it.
struct BoostedOddsOfferDataModel {
    std::int64_t marketBonusId = 0;
    platform::Date finTs{};
    std::int64_t bonusPer = 0;
    double coteBefore = 0;
    double coteAfter = 0;
    std::int64_t compRef = 0;
    std::int64_t sportRef = 0;
    std::int64_t indexList = 0;
    std::int64_t boostedOddsMarketTypeId = 0;
    std::string boostedOddsMarketTypeLabel;
    std::string comp;
    std::string compFlag;
    std::string sport;
    std::vector<OfferBonusOfferDataModel> offers;

    bool operator==(const BoostedOddsOfferDataModel&) const = default;
};

}  // namespace quorva
