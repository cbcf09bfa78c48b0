#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Data/Source/Sqlite/EventCompetitionDataModel.h"
#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Sqlite/EventSportDataModel.h"
#include "app/Feature/SportsOffer/Data/CompetitionDataModel.h"
#include "app/Data/Source/Sqlite/MarketTypeDataModel.h"
#include "app/Feature/SportsOffer/Data/SportDataModel.h"

#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The offer queries of the sports tab.
class SportsOfferDataSourceProtocol {
public:
    virtual ~SportsOfferDataSourceProtocol() = default;
    // Sports with their competitions that have events ending after server-now.
    virtual platform::Result<std::vector<SportDataModel>, DBError> getSportsAndCompetitions() = 0;
    // The given competitions that have such events, in no particular order.
    virtual platform::Result<std::vector<CompetitionDataModel>, DBError> getTopFootCompetitions(
        const std::set<std::int64_t>& ids) = 0;
    // Events at or after server-now, each with its first market, or with every market of
    // `marketTypeId` when given; by end time, then market order.
    virtual platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId) = 0;
    // The start of getEvents(): its rows for the `count` events that end first among those it
    // considers (fewer when some of them lack the market), in the same order.
    virtual platform::Result<std::vector<EventDataModel>, DBError> getFirstEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId, std::size_t count) = 0;
    // Market types of the events still open, for a sport and/or competitions, in no particular order.
    virtual platform::Result<std::vector<MarketTypeDataModel>, DBError> getMarketTypeFilters(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds) = 0;
    virtual platform::Result<std::optional<EventSportDataModel>, DBError> getSport(std::int64_t id) = 0;
    virtual platform::Result<std::optional<EventCompetitionDataModel>, DBError> getCompetition(std::int64_t id) = 0;
};

}  // namespace quorva
