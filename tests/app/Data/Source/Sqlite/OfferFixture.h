/*
 * Gives query tests a real SQLite file in a temporary folder, together with a SqliteDbManager that
 * looks for its databases in that folder. The constructor creates the tables, a test adds rows
 * through exec, and the code under test reads them through manager(). Both sides use the same file
 * on separate connections.
 */
#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"

#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace quorva::test {

// An offer database in a temporary container, with the tables the queries read (declared as
// the backend's generator declares them) and rows each test adds with plain SQL.
class OfferFixture {
public:
    // No table declares a foreign key, so a test can insert a market or an outcome without its
    // parent rows.
    static constexpr const char* kSchema = R"sql(
CREATE TABLE sports (sport_id INTEGER PRIMARY KEY, sport TEXT, sport_shortcut TEXT, sortorder INTEGER);
CREATE TABLE comp (comp_id INTEGER PRIMARY KEY, comp TEXT, sport_ref INTEGER, comp_order INTEGER, comp_flag TEXT);
CREATE TABLE offer_1n2 (event_id INTEGER PRIMARY KEY, comp_ref INTEGER, start_ts INTEGER, fin_ts INTEGER,
  event_type INTEGER, match TEXT, market_count INTEGER, stat_id INTEGER, boost_enabled INTEGER, edito TEXT);
CREATE TABLE market (market_id INTEGER PRIMARY KEY, event_id INTEGER, lib TEXT, handicap TEXT, template_id INTEGER,
  index_list INTEGER, pari_type_ref INTEGER, boost_enabled INTEGER, pos INTEGER, sort_order INTEGER,
  status_ref INTEGER, authorizationExclusion TEXT);
CREATE TABLE buttons (market_id INTEGER, pos INTEGER, lib TEXT, cote REAL, status INTEGER, winner INTEGER,
  tendance INTEGER, team TEXT, sort_order INTEGER, button_percentage INTEGER);
CREATE TABLE pari_type (pari_type_id INTEGER PRIMARY KEY, pari_type TEXT, pari_type_description TEXT,
  pari_type_new INTEGER);
CREATE TABLE home (market_id INTEGER, pos INTEGER);
CREATE TABLE info (boost_minimum_price_cents INTEGER, boost_additional_winning_limit_cents INTEGER,
  boost_enabled INTEGER, betcomponent_min_global_price_cents INTEGER, betcomponent_max_global_price_cents INTEGER,
  betcomponent_max_potential_win_cents INTEGER);
CREATE TABLE market_groups (market_group_uuid TEXT PRIMARY KEY, market_group_label TEXT);
CREATE TABLE market_group_pari_types (market_group_ref TEXT, pari_type_ref INTEGER);
)sql";

    // The manager's callback keeps a pointer to this fixture, so the fixture must stay where it
    // was built.
    OfferFixture()
        : m_manager([this]() -> std::optional<std::string> { return m_container.path().string(); }) {
        exec(kSchema);
    }

    // Runs fixture SQL directly on the file, beside the manager's own connection.
    void exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(code, SQLITE_OK) << (error ? error : "");
        // SQLite allocates the message, so it must be released with its own function; a null
        // pointer is accepted when there was no error.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // This must be the file name the manager uses for its offer database, or the rows would land
    // in a file no query opens.
    std::string path() const { return (m_container / "mobile_offre.sqlite").string(); }
    SqliteDbManager& manager() { return m_manager; }

private:
    // Declared before the manager so that the folder exists first and is destroyed last, after the
    // manager that reads its path.
    TemporaryDirectory m_container;
    SqliteDbManager m_manager;
};

}  // namespace quorva::test
