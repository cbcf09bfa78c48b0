#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"

#include <optional>
#include <set>
#include <vector>

#include <map>

namespace quorva::test {

// Answers the favourite queries with what the test sets (rows or an error) and records what
// was asked; the other reads answer empty.
class FakeOddsBettingOfferDataSource final : public OddsBettingOfferDataSourceProtocol {
public:
    using Events = platform::Result<std::vector<EventDataModel>, DBError>;

    Events getEvents(std::optional<std::int64_t>, const std::optional<std::vector<std::int64_t>>&,
                     const std::optional<std::vector<std::int64_t>>&,
                     const std::optional<std::vector<std::int64_t>>&) override {
        return platform::ok(std::vector<EventDataModel>{});
    }
    Events getHomeEvents(std::int64_t) override { return platform::ok(std::vector<EventDataModel>{}); }
    platform::Result<std::vector<EventSportDataModel>, DBError> getSportsWithEvents() override {
        return platform::ok(std::vector<EventSportDataModel>{});
    }
    platform::Result<std::optional<EventDataModel>, DBError> getEvent(std::int64_t eventId) override {
        if (eventFailure) return platform::err(*eventFailure);
        const auto found = events.find(eventId);
        if (found == events.end()) return platform::ok(std::optional<EventDataModel>{});
        // The event without its markets, as the offer gives one event.
        auto event = found->second;
        event.markets.clear();
        return platform::ok(std::optional<EventDataModel>(event));
    }
    platform::Result<std::vector<MarketEventDataModel>, DBError> getMarkets(std::int64_t eventId,
                                                                            const std::optional<std::string>&) override {
        const auto found = events.find(eventId);
        if (found == events.end()) return platform::ok(std::vector<MarketEventDataModel>{});
        auto markets = found->second.markets;
        for (auto& market : markets) market.outcomes.clear();
        return platform::ok(markets);
    }
    std::vector<OutComeDataModel> getOutcomes(std::int64_t marketId) override {
        for (const auto& [id, event] : events) {
            for (const auto& market : event.markets) {
                if (market.marketId == marketId) return market.outcomes;
            }
        }
        return {};
    }
    platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> getAdvertOutcome(std::int64_t,
                                                                                      std::int64_t) override {
        return platform::ok(std::optional<OutcomeAdvertDataModel>{});
    }
    platform::Result<std::optional<platform::Date>, DBError> getLastDateFromOffer() override {
        return platform::ok(std::optional<platform::Date>{});
    }
    Events getFavoriteEvents(const std::set<std::int64_t>& eventIds, std::optional<std::int64_t> marketTypeId) override {
        favoriteQueries.push_back(eventIds);
        favoriteQueryTypes.push_back(marketTypeId);
        return marketTypeId ? favoriteEventsOfType : favoriteEvents;
    }
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getFavoriteEventsMarketTypes(
        const std::set<std::int64_t>& eventIds) override {
        marketTypeQueries.push_back(eventIds);
        return favoriteMarketTypes;
    }

    // The single events by id, with their markets and outcomes (read back separately).
    std::map<std::int64_t, EventDataModel> events;
    std::optional<DBError> eventFailure;
    // The answer without market type, and with one.
    Events favoriteEvents = platform::ok(std::vector<EventDataModel>{});
    Events favoriteEventsOfType = platform::ok(std::vector<EventDataModel>{});
    platform::Result<std::vector<MarketTypeDataModel>, DBError> favoriteMarketTypes =
        platform::ok(std::vector<MarketTypeDataModel>{});
    std::vector<std::set<std::int64_t>> favoriteQueries;
    std::vector<std::optional<std::int64_t>> favoriteQueryTypes;
    std::vector<std::set<std::int64_t>> marketTypeQueries;
};

}  // namespace quorva::test
