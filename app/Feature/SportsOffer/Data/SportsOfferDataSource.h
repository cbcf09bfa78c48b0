#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSourceProtocol.h"

#include "platform/core/Clock.h"

#include <functional>

namespace quorva {

// The sports-tab queries on the offer database. `serverNow` gives the server-corrected time and
// `isShareEnabled` whether outcomes carry their bet shares, both read at each call.
class SportsOfferDataSource final : public SportsOfferDataSourceProtocol {
public:
    SportsOfferDataSource(SqliteDbManager& manager, std::function<platform::Date()> serverNow,
                          std::function<bool()> isShareEnabled)
        : m_manager(manager), m_serverNow(std::move(serverNow)), m_isShareEnabled(std::move(isShareEnabled)) {}

    platform::Result<std::vector<SportDataModel>, DBError> getSportsAndCompetitions() override;
    platform::Result<std::vector<CompetitionDataModel>, DBError> getTopFootCompetitions(
        const std::set<std::int64_t>& ids) override;
    platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId) override;
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getMarketTypeFilters(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds) override;
    platform::Result<std::optional<EventSportDataModel>, DBError> getSport(std::int64_t id) override;
    platform::Result<std::optional<EventCompetitionDataModel>, DBError> getCompetition(std::int64_t id) override;

private:
    SqliteDbManager& m_manager;
    std::function<platform::Date()> m_serverNow;
    std::function<bool()> m_isShareEnabled;
};

}  // namespace quorva
