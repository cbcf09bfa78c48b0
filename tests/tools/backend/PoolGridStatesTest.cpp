// The pool game the backend serves with no settlement by hand: every grid type is open to play,
// waiting for its results (the estimator's second section) and resulted with its scores, paid
// ranks and payment date, in both database profiles.
#include "generator/OfferDatabaseGenerator.h"
#include "generator/ResultsDatabaseGenerator.h"
#include "generator/SportsUniverse.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Generates an offer file and a results file from one universe, then reads both back through
// read-only SQLite connections. The fixture does this for every test run, and the test walks the
// universe's pool types, moving from open grids to pending ones to resulted draws. Values come
// back as text from column, and comma-separated cells are cut up by pieces, so all comparisons are
// between strings. This constant is both the reference time given to the generators and the "now"
// that open grids must end after, so the two must stay the same value.
constexpr std::int64_t kNow = 1765000000;

// The first column of every row, as text ("NULL" for none).
std::vector<std::string> column(sqlite3* db, const std::string& sql) {
    // Stays null when the SQL fails to prepare. The loop is then skipped, finalizing null does
    // nothing, and the caller gets an empty vector along with the recorded failure.
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
    std::vector<std::string> values;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite owns this text and may drop it at the next step, so it is copied into a string
        // straight away. An SQL NULL arrives as a null pointer.
        const auto* text = sqlite3_column_text(statement, 0);
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(statement);
    return values;
}

// Splits at commas and keeps empty pieces, so the size is the number of commas plus one: "3,,1"
// gives three pieces, and an empty text gives one empty piece.
std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        // For the last piece comma is npos, and the oversized length makes substr stop at the end
        // of the text. With "14,13" the first pass takes "14", and the second starts at 3 and
        // takes "13".
        found.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return found;
        start = comma + 1;
    }
}

class PoolGridStates : public ::testing::TestWithParam<backend::DatabaseProfile> {
protected:
    // Both files must be generated before they are opened, since a read-only open does not create
    // a missing file. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        backend::UniverseSettings settings;
        settings.profile = GetParam();
        settings.referenceEpochSeconds = kNow;
        universe = backend::SportsUniverse::build(settings);
        backend::OfferDatabaseGenerator::generate(universe, folder / "offer.sqlite");
        backend::ResultsDatabaseGenerator::generate(universe, folder / "results.sqlite");
        ASSERT_EQ(sqlite3_open_v2((folder / "offer.sqlite").c_str(), &offer, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_open_v2((folder / "results.sqlite").c_str(), &results, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    // Runs before the members are destroyed, so the connections close while folder still exists.
    // Closing a handle that is still null is harmless.
    void TearDown() override {
        sqlite3_close(offer);
        sqlite3_close(results);
    }

    quorva::test::TemporaryDirectory folder;
    backend::SportsUniverse universe;
    sqlite3* offer = nullptr;
    sqlite3* results = nullptr;
};

TEST_P(PoolGridStates, EachTypeIsOpenPendingAndResultedWithScoresRanksAndPaymentDate) {
    // Read once without a type or status filter, so a pending draw is looked up among the results
    // of all types, not just its own.
    const std::vector<std::string> resultedDraws = column(results, "SELECT numtir_interne FROM res_foot");
    for (const auto& type : universe.poolTypes) {
        const std::string typeId = std::to_string(type.id);
        SCOPED_TRACE(type.label);
        EXPECT_FALSE(column(offer, "SELECT id FROM tombrafoot_grid WHERE status_id = 1 AND end_date > " +
                                       std::to_string(kNow) + " AND type_id = " + typeId)
                         .empty())
            << "open";

        const auto pending = column(offer, "SELECT numtir_interne FROM tombrafoot_grid WHERE status_id = 3 AND type_id = " + typeId);
        ASSERT_FALSE(pending.empty()) << "pending";
        for (const auto& draw : pending) {
            EXPECT_EQ(std::count(resultedDraws.begin(), resultedDraws.end(), draw), 0)
                << "a draw waiting for its results is not among the results: " << draw;
        }

        // A resulted draw of the type with everything the results page, its filters and the
        // reports table show.
        const auto resulted = column(results,
                                     "SELECT numtir_interne FROM res_foot WHERE status_ref = 1 AND completed = 1 AND "
                                     "payment_ts > fin_ts AND tombrafoot_type_id = " + typeId + " ORDER BY fin_ts DESC");
        ASSERT_FALSE(resulted.empty()) << "resulted";
        std::size_t withRanks = 0;
        for (const auto& draw : resulted) {
            SCOPED_TRACE("draw " + draw);
            // Shared tail of the three counts below. It ends inside the WHERE clause so that
            // further conditions can be added with AND.
            const auto where = " FROM res_foot_pari WHERE numtir_interne = " + draw;
            // COUNT(*) without GROUP BY gives one row even when nothing matches, so a draw with no
            // matches reads as "0" here.
            EXPECT_EQ(column(results, "SELECT COUNT(*)" + where)[0], std::to_string(type.eventsCount));
            EXPECT_EQ(column(results, "SELECT COUNT(*)" + where + " AND result IS NULL")[0], "0") << "every match has its result";
            // Matches with result 'A' may lack a score. A NULL result is not counted by this
            // comparison, which is why the check before it is needed.
            EXPECT_EQ(column(results, "SELECT COUNT(*)" + where + " AND result <> 'A' AND COALESCE(score, '') = ''")[0], "0")
                << "every match played has its score";
            const auto winners = pieces(column(results, "SELECT gagnantes FROM res_foot WHERE numtir_interne = " + draw)[0]);
            const auto payouts = pieces(column(results, "SELECT rapports FROM res_foot WHERE numtir_interne = " + draw)[0]);
            const auto picks = pieces(column(results, "SELECT pronostics FROM res_foot WHERE numtir_interne = " + draw)[0]);
            EXPECT_EQ(payouts.size(), winners.size());
            ASSERT_EQ(picks.size(), winners.size()) << "one count of correct picks per rank";
            for (std::size_t rank = 0; rank < picks.size(); ++rank) {
                // The first rank needs every match right and each later rank one fewer: with 15
                // events the pieces must be "15", "14", "13" and so on.
                EXPECT_EQ(picks[rank], std::to_string(type.eventsCount - static_cast<std::int64_t>(rank)))
                    << "rank " << rank + 1;
            }
            // pieces returns at least one element even for an empty cell, so two is the smallest
            // size that shows a real list of ranks.
            withRanks += winners.size() >= 2 ? 1 : 0;
        }
        EXPECT_EQ(withRanks, resulted.size()) << "every resulted draw pays several ranks";
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, PoolGridStates,
                         ::testing::Values(backend::DatabaseProfile::small, backend::DatabaseProfile::large),
                         [](const auto& info) { return info.param == backend::DatabaseProfile::small ? "small" : "large"; });

}  // namespace
