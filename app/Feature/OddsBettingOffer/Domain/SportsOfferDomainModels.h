#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"
#include "app/Utils/Models/CompetitionId.h"

#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// The records of the sports screens, built from the same offer.

// One competition row of the sports screens.
struct CompetDomainModel {
    CompetitionId id;
    std::string comp;
    std::int64_t compOrder = 0;
    std::string compFlag;
    EventSportDomainModel sport;
    bool isFavorite = false;

    bool operator==(const CompetDomainModel&) const = default;
};

// One sport with its competitions.
struct SportCompetDomainModel {
    std::int64_t id = 0;
    std::string sport;
    std::string sportShortName;
    std::vector<CompetDomainModel> competitions;

    bool operator==(const SportCompetDomainModel&) const = default;
};

// A market type offered as a filter.
struct MarketTypeDomainModel {
    std::int64_t id = 0;
    std::string type;

    bool operator==(const MarketTypeDomainModel&) const = default;
};

}  // namespace quorva
