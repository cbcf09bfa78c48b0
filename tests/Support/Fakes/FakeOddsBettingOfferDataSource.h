#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"

#include <optional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quorva::test {

// Answers the event-list, one-event, favourite and advert-outcome queries with what the test
// sets (rows or an error) and records what was asked; the other reads answer empty.
class FakeOddsBettingOfferDataSource final : public OddsBettingOfferDataSourceProtocol {
public:
    using Events = platform::Result<std::vector<EventDataModel>, DBError>;

    struct EventsQuery {
        std::optional<std::int64_t> limit;
        std::optional<std::vector<std::int64_t>> excludedEventIds;
        std::optional<std::vector<std::int64_t>> sportIds;
        std::optional<std::vector<std::int64_t>> competitionIds;
        bool operator==(const EventsQuery&) const = default;
    };

    Events getEvents(std::optional<std::int64_t> limit, const std::optional<std::vector<std::int64_t>>& excludedEventIds,
                     const std::optional<std::vector<std::int64_t>>& sportIds,
                     const std::optional<std::vector<std::int64_t>>& competitionIds) override {
        eventsQueries.push_back({limit, excludedEventIds, sportIds, competitionIds});
        return limit && firstEvents ? *firstEvents : events;
    }
    Events getHomeEvents(std::int64_t limit) override {
        homeQueries.push_back(limit);
        return homeEvents;
    }
    platform::Result<std::vector<EventSportDataModel>, DBError> getSportsWithEvents() override { return sportsWithEvents; }
    platform::Result<std::optional<EventDataModel>, DBError> getEvent(std::int64_t eventId) override {
        if (eventFailure) return platform::err(*eventFailure);
        if (const auto found = eventsById.find(eventId); found != eventsById.end()) {
            // The event without its markets, as the offer gives one event.
            auto event = found->second;
            event.markets.clear();
            return platform::ok(std::optional<EventDataModel>(event));
        }
        for (const auto* list : {&homeEvents, &events}) {
            if (!list->isSuccess()) continue;
            for (const auto& event : list->value()) {
                if (event.eventId == eventId) return platform::ok(std::optional<EventDataModel>(event));
            }
        }
        return platform::ok(std::optional<EventDataModel>{});
    }
    platform::Result<std::vector<MarketEventDataModel>, DBError> getMarkets(std::int64_t eventId,
                                                                            const std::optional<std::string>&) override {
        const auto found = eventsById.find(eventId);
        if (found == eventsById.end()) return platform::ok(std::vector<MarketEventDataModel>{});
        auto markets = found->second.markets;
        if (!marketsCarryOutcomes) {
            for (auto& market : markets) market.outcomes.clear();
        }
        return platform::ok(markets);
    }
    std::vector<OutComeDataModel> getOutcomes(std::int64_t marketId) override {
        for (const auto& [id, event] : eventsById) {
            for (const auto& market : event.markets) {
                if (market.marketId == marketId) return market.outcomes;
            }
        }
        return {};
    }
    platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> getAdvertOutcome(std::int64_t marketId,
                                                                                      std::int64_t outcomePos) override {
        advertOutcomeQueries.emplace_back(marketId, outcomePos);
        return advertOutcome;
    }
    platform::Result<std::optional<platform::Date>, DBError> getLastDateFromOffer() override { return lastDate; }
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

    // The home table's events and the whole offer's; getEvent finds an event in either.
    Events homeEvents = platform::ok(std::vector<EventDataModel>{});
    Events events = platform::ok(std::vector<EventDataModel>{});
    // The answer to a read with a limit, when set (else `events`).
    std::optional<Events> firstEvents;
    std::vector<std::int64_t> homeQueries;
    std::vector<EventsQuery> eventsQueries;
    // The single events by id, with their markets and outcomes (read back separately).
    std::map<std::int64_t, EventDataModel> eventsById;
    // Whether the markets read come with their outcomes, as the offer database's read gives them.
    bool marketsCarryOutcomes = false;
    std::optional<DBError> eventFailure;
    // The answer without market type, and with one.
    Events favoriteEvents = platform::ok(std::vector<EventDataModel>{});
    Events favoriteEventsOfType = platform::ok(std::vector<EventDataModel>{});
    platform::Result<std::vector<MarketTypeDataModel>, DBError> favoriteMarketTypes =
        platform::ok(std::vector<MarketTypeDataModel>{});
    std::vector<std::set<std::int64_t>> favoriteQueries;
    std::vector<std::optional<std::int64_t>> favoriteQueryTypes;
    std::vector<std::set<std::int64_t>> marketTypeQueries;
    // The advert outcome read: none unless the test sets a row or an error.
    platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> advertOutcome =
        platform::ok(std::optional<OutcomeAdvertDataModel>{});
    std::vector<std::pair<std::int64_t, std::int64_t>> advertOutcomeQueries;
    // The sports with events and the offer's last end time: none unless the test sets them.
    platform::Result<std::vector<EventSportDataModel>, DBError> sportsWithEvents =
        platform::ok(std::vector<EventSportDataModel>{});
    platform::Result<std::optional<platform::Date>, DBError> lastDate = platform::ok(std::optional<platform::Date>{});
};

}  // namespace quorva::test
