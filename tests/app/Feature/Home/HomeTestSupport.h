/*
 * Builds offer events for the home tests, alone or in a run, with fixed team, competition and
 * market texts so that expected rows and tracking values can be written out by hand.
 */
#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <cstdint>
#include <vector>

namespace quorva::test {

// An offer event as the database gives it: one three-way market `marketId` (outcomes 1 to 3),
// or `markets` markets from `marketId` on, ending tomorrow.
inline EventDataModel homeDataEvent(std::int64_t eventId, std::int64_t marketId, int markets = 1) {
    EventDataModel event;
    event.eventId = eventId;
    event.finTs = cartNow() + std::chrono::hours(24);
    event.match = "Home " + std::to_string(eventId) + " - Away";
    event.marketCount = markets;
    event.competition.compId = 7;
    event.competition.comp = "Ligue 1";
    event.competition.sport.sportId = 100;
    event.competition.sport.sport = "Football";
    // Market ids run on from the first: marketId 21 with 4 markets gives 21 to 24, and zero leaves
    // the event without markets.
    for (int m = 0; m < markets; ++m) {
        MarketEventDataModel market;
        market.marketId = marketId + m;
        market.lib = "Résultat";
        market.templateId = 3;
        for (std::int64_t pos = 1; pos <= 3; ++pos) market.outcomes.push_back({1.5 + pos, "o", pos, 2, 0, std::nullopt});
        event.markets.push_back(market);
    }
    return event;
}

// Ids are consecutive and the market id is ten times the event id: firstId 4 and count 2 give
// event 4 with market 40 and event 5 with market 50.
inline std::vector<EventDataModel> homeDataEvents(std::int64_t firstId, std::int64_t count) {
    std::vector<EventDataModel> events;
    for (std::int64_t id = firstId; id < firstId + count; ++id) events.push_back(homeDataEvent(id, id * 10));
    return events;
}

}  // namespace quorva::test
