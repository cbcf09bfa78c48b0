#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One outcome line of a boosted combination: a copy of the stored line.
struct OfferBonusDomainModel {
    std::int64_t marketId = 0;
    std::int64_t marketBonusId = 0;
    double cote = 0;
    // The event the line is about.
    std::string match;
    // The predicted outcome.
    std::string pronostic;
    std::int64_t sortOrder = 0;
    std::int64_t indexList = 0;
    std::int64_t outcomePos = 0;
    std::int64_t eventId = 0;

    bool operator==(const OfferBonusDomainModel&) const = default;
};

// One boosted-odds bet as the winnings rules, the payload and the screens read it: a single
// bet on one predefined combination, at its boosted odds.
struct BoostedOddsCartBetDomainModel {
    std::string id;
    std::int64_t stake = 0;
    // Absent until computed, and absent when the bet is in error.
    std::optional<double> winnings;
    std::int64_t marketBonusId = 0;
    // End of the boosted offer; after it the bet is expired.
    platform::Date finTs{};
    std::int64_t bonusPer = 0;
    // The boosted odds, and the odds before the boost.
    double odds = 0;
    double oddsBefore = 0;
    std::int64_t sportId = 0;
    // The sport's name, or the several-sports text.
    std::string sport;
    std::int64_t compId = 0;
    // The competition's name, or the several-competitions text.
    std::string comp;
    std::int64_t indexList = 0;
    std::vector<OfferBonusDomainModel> offerBonusList;
    std::int64_t marketTypeId = 0;
    std::string marketTypeLabel;
    // Boosted odds never count for the combi boost.
    bool isBoostEnabled = false;

    // The predicted outcome of each line, in line order.
    std::vector<std::string> outcomes() const;

    // The bet mapping of the cart and of the stored boosted-odds slips; no winnings.
    static BoostedOddsCartBetDomainModel fromDataModel(const BoostedOddsCartBetDataModel& bet);

    bool operator==(const BoostedOddsCartBetDomainModel&) const = default;
};

}  // namespace quorva
