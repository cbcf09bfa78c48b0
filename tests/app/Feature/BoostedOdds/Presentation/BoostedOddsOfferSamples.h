#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsOfferDomainModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva::test {

// A boosted odd of the offer: 2,50 boosted to 3 by 20 %, one line per sport given (two of its
// own sport by default).
inline BoostedOddsOfferDomainModel boostedOddsCombination(std::int64_t id, std::int64_t sportId, std::string sport,
                                                         std::vector<std::int64_t> lineSports = {}) {
    BoostedOddsOfferDomainModel offer;
    offer.marketBonusId = id;
    offer.sportRef = sportId;
    offer.sport = std::move(sport);
    offer.compRef = 7;
    offer.comp = "Ligue";
    offer.coteBefore = 2.5;
    offer.coteAfter = 3;
    offer.bonusPer = 20;
    offer.boostedOddsMarketTypeLabel = "Combiné";
    if (lineSports.empty()) lineSports = {sportId, sportId};
    std::int64_t order = 0;
    for (const auto lineSport : lineSports) {
        offer.offers.push_back({1.5, "Match " + std::to_string(order), "Pronostic " + std::to_string(order), order, lineSport});
        ++order;
    }
    return offer;
}

}  // namespace quorva::test
