#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Sqlite/EventSportDataModel.h"
#include "app/Feature/OddsBettingOffer/Data/OutcomeAdvertDataModel.h"
#include "app/Data/Source/Sqlite/MarketTypeDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorva {

// The read side of the sports offer: event lists, one event, its markets and outcomes.
class OddsBettingOfferDataSourceProtocol {
public:
    virtual ~OddsBettingOfferDataSourceProtocol() = default;
    // Events at or after server-now with their first market (none of type 10), by end time then
    // market order; sports and competitions filter together (either matches).
    virtual platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> limit, const std::optional<std::vector<std::int64_t>>& excludedEventIds,
        const std::optional<std::vector<std::int64_t>>& sportIds,
        const std::optional<std::vector<std::int64_t>>& competitionIds) = 0;
    // The home table's markets, at most `limit` rows, folded by event.
    virtual platform::Result<std::vector<EventDataModel>, DBError> getHomeEvents(std::int64_t limit) = 0;
    virtual platform::Result<std::vector<EventSportDataModel>, DBError> getSportsWithEvents() = 0;
    // Any event, past ones too, without markets.
    virtual platform::Result<std::optional<EventDataModel>, DBError> getEvent(std::int64_t eventId) = 0;
    virtual platform::Result<std::vector<MarketEventDataModel>, DBError> getMarkets(
        std::int64_t eventId, const std::optional<std::string>& marketGroupId) = 0;
    // Empty when they cannot be read.
    virtual std::vector<OutComeDataModel> getOutcomes(std::int64_t marketId) = 0;
    virtual platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> getAdvertOutcome(
        std::int64_t marketId, std::int64_t outcomePos) = 0;
    // The latest end time of the offer; none when the offer is empty.
    virtual platform::Result<std::optional<platform::Date>, DBError> getLastDateFromOffer() = 0;
    // The favourite events still in the offer with a market: their first market, or every market
    // of `marketTypeId` when given (type 10 included).
    virtual platform::Result<std::vector<EventDataModel>, DBError> getFavoriteEvents(
        const std::set<std::int64_t>& eventIds, std::optional<std::int64_t> marketTypeId) = 0;
    // The market types present among the markets of the favourite events still in the offer.
    virtual platform::Result<std::vector<MarketTypeDataModel>, DBError> getFavoriteEventsMarketTypes(
        const std::set<std::int64_t>& eventIds) = 0;
};

}  // namespace quorva
