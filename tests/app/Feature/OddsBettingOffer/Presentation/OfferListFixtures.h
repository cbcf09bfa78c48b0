/*
 * Builds small domain events from a few numbers and reduces presentation rows to their
 * identifiers. Outcomes go into markets and markets into events, with names and indexes derived
 * from the ids and positions passed in, so equal arguments give equal fixtures.
 */
#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

// Hand-made domain events for the list mapping and its rows.
inline OutcomeDomainModel offerOutcome(std::int64_t pos, OutcomeWinner winner = OutcomeWinner::other,
                                       double odds = 1.5) {
    return {odds, "o" + std::to_string(pos), pos, true, winner, false, std::nullopt};
}

// Positions start at 1: three outcomes are named o1, o2 and o3. Markets built without an index
// share 5, so pass one where order matters.
inline MarketEventDomainModel offerMarket(std::int64_t marketId, EventTemplate layout, std::size_t outcomes,
                                          std::int64_t index = 5) {
    MarketEventDomainModel market;
    market.marketId = marketId;
    market.index = index;
    market.lib = "Market " + std::to_string(marketId);
    market.eventTemplate = layout;
    market.pariTypeId = marketId * 10;
    for (std::size_t i = 0; i < outcomes; ++i) market.outcomes.push_back(offerOutcome(static_cast<std::int64_t>(i) + 1));
    return market;
}

inline EventDomainModel offerEvent(std::int64_t eventId, std::vector<MarketEventDomainModel> markets,
                                   platform::Date finTs = {}) {
    // The count is taken before the markets are moved, since the moved-from vector no longer has a
    // dependable size.
    EventDomainModel event;
    event.eventId = eventId;
    event.finTs = finTs;
    event.match = "Home " + std::to_string(eventId) + " - Away";
    event.index = eventId * 100;
    event.marketCount = static_cast<std::int64_t>(markets.size());
    event.competition = {7, "Ligue 1", "fr", {100, "Football", ""}};
    event.markets = std::move(markets);
    return event;
}

// The identities of rows, which is what the list diffing sees.
inline std::vector<std::string> identities(const std::vector<OfferListRow>& rows) {
    // Keeps row order and duplicates, so a comparison catches both.
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.differenceIdentifier());
    return ids;
}

// Rows with equal identifiers print alike even when their contents differ.
inline void PrintTo(const OfferListRow& row, std::ostream* out) { *out << row.differenceIdentifier(); }

}  // namespace quorva::test
