/*
 * Declares the SQLite-backed implementation of the offer's read interface. The database manager,
 * the clock and the share setting are supplied from outside, and the class keeps no query results,
 * so each call reads the database anew. The public methods build the queries; the private helpers
 * hold what they share, namely the share check and the step from rows to events.
 */
#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"

#include <functional>

namespace quorva {

// The offer's event queries. `serverNow` gives the server-corrected time and `isShareEnabled`
// whether outcomes carry their bet shares, both read at each call.
class OddsBettingOfferDataSource final : public OddsBettingOfferDataSourceProtocol {
public:
    // The manager is borrowed and must outlive this object. serverNow must hold a callable, since
    // the time-limited queries call it directly and an empty std::function throws when called.
    OddsBettingOfferDataSource(SqliteDbManager& manager, std::function<platform::Date()> serverNow,
                               std::function<bool()> isShareEnabled)
        : m_manager(manager), m_serverNow(std::move(serverNow)), m_isShareEnabled(std::move(isShareEnabled)) {}

    platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> limit, const std::optional<std::vector<std::int64_t>>& excludedEventIds,
        const std::optional<std::vector<std::int64_t>>& sportIds,
        const std::optional<std::vector<std::int64_t>>& competitionIds) override;
    platform::Result<std::vector<EventDataModel>, DBError> getHomeEvents(std::int64_t limit) override;
    platform::Result<std::vector<EventSportDataModel>, DBError> getSportsWithEvents() override;
    platform::Result<std::optional<EventDataModel>, DBError> getEvent(std::int64_t eventId) override;
    platform::Result<std::vector<MarketEventDataModel>, DBError> getMarkets(
        std::int64_t eventId, const std::optional<std::string>& marketGroupId) override;
    std::vector<OutComeDataModel> getOutcomes(std::int64_t marketId) override;
    platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> getAdvertOutcome(std::int64_t marketId,
                                                                                      std::int64_t outcomePos) override;
    platform::Result<std::optional<platform::Date>, DBError> getLastDateFromOffer() override;
    platform::Result<std::vector<EventDataModel>, DBError> getFavoriteEvents(
        const std::set<std::int64_t>& eventIds, std::optional<std::int64_t> marketTypeId) override;
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getFavoriteEventsMarketTypes(
        const std::set<std::int64_t>& eventIds) override;

private:
    // An empty function counts as shares being off; testing it first prevents the exception that
    // calling it would raise.
    bool withShare() const { return m_isShareEnabled && m_isShareEnabled(); }
    // Common last step of getEvents, getHomeEvents and getFavoriteEvents; `arguments` must follow
    // the order of the placeholders in `sql`.
    platform::Result<std::vector<EventDataModel>, DBError> eventList(const std::string& sql,
                                                                      const std::vector<SqlArgument>& arguments);

    SqliteDbManager& m_manager;
    std::function<platform::Date()> m_serverNow;
    std::function<bool()> m_isShareEnabled;
};

}  // namespace quorva
