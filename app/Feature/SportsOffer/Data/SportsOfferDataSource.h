/*
 * Declares the SQLite-backed reader of the sports tab. Every list query takes the server time
 * afresh and leaves out events that have ended, while getSport() and getCompetition() look up by
 * identifier whatever the time. The statement builders are static and take the time as a
 * parameter, so their SQL and arguments can be examined without a database.
 */
#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSourceProtocol.h"

#include "platform/core/Clock.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva {

// The sports-tab queries on the offer database. `serverNow` gives the server-corrected time and
// `isShareEnabled` whether outcomes carry their bet shares, both read at each call.
class SportsOfferDataSource final : public SportsOfferDataSourceProtocol {
public:
    // The manager is held by reference and must outlive this object. `serverNow` must be callable,
    // since it is invoked without a check; `isShareEnabled` may be empty, which turns shares off.
    SportsOfferDataSource(SqliteDbManager& manager, std::function<platform::Date()> serverNow,
                          std::function<bool()> isShareEnabled)
        : m_manager(manager), m_serverNow(std::move(serverNow)), m_isShareEnabled(std::move(isShareEnabled)) {}

    platform::Result<std::vector<SportDataModel>, DBError> getSportsAndCompetitions() override;
    platform::Result<std::vector<CompetitionDataModel>, DBError> getTopFootCompetitions(
        const std::set<std::int64_t>& ids) override;
    platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId) override;
    // `count` limits events, not markets, so one event can still bring several markets when a type
    // is given.
    platform::Result<std::vector<EventDataModel>, DBError> getFirstEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId, std::size_t count) override;
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getMarketTypeFilters(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds) override;
    platform::Result<std::optional<EventSportDataModel>, DBError> getSport(std::int64_t id) override;
    platform::Result<std::optional<EventCompetitionDataModel>, DBError> getCompetition(std::int64_t id) override;

    // SQL text with positional placeholders; `arguments` holds one value for each, in the order
    // they appear.
    struct Statement {
        std::string sql;
        std::vector<SqlArgument> arguments;
    };
    // The statements of getEvents() (of getFirstEvents() with `count`) and getMarketTypeFilters()
    // at `now` (seconds since 1970).
    static Statement eventsStatement(std::optional<std::int64_t> sportId,
                                     const std::optional<std::set<std::int64_t>>& competitionIds,
                                     std::optional<std::int64_t> marketTypeId, std::optional<std::size_t> count,
                                     double now);
    // Shares the sport and competition filter with eventsStatement(), so both read the same
    // selection.
    static Statement marketTypeFiltersStatement(std::optional<std::int64_t> sportId,
                                                const std::optional<std::set<std::int64_t>>& competitionIds, double now);

private:
    // Runs a statement from eventsStatement(); its mapper expects that statement's columns.
    platform::Result<std::vector<EventDataModel>, DBError> events(const Statement& statement);

    SqliteDbManager& m_manager;
    std::function<platform::Date()> m_serverNow;
    // Asked at each event read, so a changed setting shows from the next call on.
    std::function<bool()> m_isShareEnabled;
};

}  // namespace quorva
