#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// One line of a boosted odds as the screens show it.
struct OfferBonusOfferDomainModel {
    double cote = 0;
    std::string match;
    std::string pronostic;
    std::int64_t sortOrder = 0;
    std::int64_t sportId = 0;

    bool operator==(const OfferBonusOfferDomainModel&) const = default;
};

// One running boosted odds as the screens show it, with whether it is in the boosted-odds cart.
struct BoostedOddsOfferDomainModel {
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
    bool isSelected = false;
    std::vector<OfferBonusOfferDomainModel> offers;

    bool operator==(const BoostedOddsOfferDomainModel&) const = default;
};

}  // namespace quorva
