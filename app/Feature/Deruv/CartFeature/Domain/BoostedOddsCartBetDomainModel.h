#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One line of a boosted combination.
struct OfferBonusDomainModel {
    std::int64_t eventId = 0;
    std::string match;
    double cote = 0;
    std::int64_t outcomePos = 0;
    // The outcome label.
    std::string pronostic;

    bool operator==(const OfferBonusDomainModel&) const = default;
};

// One boosted-odds bet as the winnings rules, the payload and the screens read it.
struct BoostedOddsCartBetDomainModel {
    std::string id;
    std::int64_t stake = 0;
    std::optional<double> winnings;
    // End of the boosted offer.
    platform::Date finTs{};
    std::int64_t bonusPer = 0;
    // The boosted odds, and the odds before the boost.
    double odds = 0;
    double oddsBefore = 0;
    std::int64_t sportId = 0;
    std::optional<std::string> sport;
    std::int64_t compId = 0;
    std::optional<std::string> comp;
    std::int64_t indexList = 0;
    std::int64_t marketTypeId = 0;
    std::string marketTypeLabel;
    std::vector<OfferBonusDomainModel> offerBonusList;
    // Boosted odds never count for the combi boost.
    bool isBoostEnabled = false;

    static BoostedOddsCartBetDomainModel fromDataModel(const BoostedOddsCartBetDataModel& bet);

    bool operator==(const BoostedOddsCartBetDomainModel&) const = default;
};

inline BoostedOddsCartBetDomainModel BoostedOddsCartBetDomainModel::fromDataModel(const BoostedOddsCartBetDataModel& bet) {
    BoostedOddsCartBetDomainModel model;
    model.id = bet.id;
    model.stake = bet.stake;
    model.finTs = bet.combiBonus.finTs;
    model.bonusPer = bet.combiBonus.bonusPer;
    model.odds = bet.combiBonus.coteAfter;
    model.oddsBefore = bet.combiBonus.coteBefore;
    model.sportId = bet.combiBonus.sportRef;
    if (bet.sport) model.sport = bet.sport->sport;
    model.compId = bet.combiBonus.compRef;
    if (bet.comp) model.comp = bet.comp->comp;
    model.indexList = bet.combiBonus.indexList;
    model.marketTypeId = bet.combiBonus.marketTypeId;
    model.marketTypeLabel = bet.combiBonus.marketTypeLabel;
    for (const auto& line : bet.offers) {
        model.offerBonusList.push_back(
            OfferBonusDomainModel{line.eventId, line.match, line.cote, line.outcomePos, line.pronostic});
    }
    return model;
}

}  // namespace quorva
