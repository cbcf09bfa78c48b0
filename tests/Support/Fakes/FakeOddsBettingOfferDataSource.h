#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace quorva::test {

// Answers the favourite and advert-outcome queries with what the test sets (rows or an error)
// and records what was asked; the other reads answer empty.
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
    platform::Result<std::optional<EventDataModel>, DBError> getEvent(std::int64_t) override {
        return platform::ok(std::optional<EventDataModel>{});
    }
    platform::Result<std::vector<MarketEventDataModel>, DBError> getMarkets(std::int64_t,
                                                                            const std::optional<std::string>&) override {
        return platform::ok(std::vector<MarketEventDataModel>{});
    }
    std::vector<OutComeDataModel> getOutcomes(std::int64_t) override { return {}; }
    platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> getAdvertOutcome(std::int64_t marketId,
                                                                                      std::int64_t outcomePos) override {
        advertOutcomeQueries.emplace_back(marketId, outcomePos);
        return advertOutcome;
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
};

}  // namespace quorva::test
