// The pool-game results that quorva-backend serves span several weeks, so the results page's
// date, jackpot and type filters all have something to keep and something to leave out.
#include "generator/ResultsDatabaseGenerator.h"
#include "generator/SportsUniverse.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>

namespace {

// Generates one results file for the small profile and questions it with counting queries, each
// reduced to a single integer by this helper. A table of cases sets lower bounds on variety, then
// exact zero checks cover rules that no draw may break. The helper gives -1 when no row comes
// back, which fails the lower bounds and the zero checks alike.
std::int64_t count(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    std::int64_t value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

TEST(PoolResultsHistory, ResultedAndCancelledDrawsOverWeeks_WithAndWithoutJackpot_WithPaymentDates) {
    backend::UniverseSettings settings;
    settings.profile = backend::DatabaseProfile::small;
    settings.referenceEpochSeconds = 1765000000;
    const auto universe = backend::SportsUniverse::build(settings);
    quorva::test::TemporaryDirectory folder;
    const auto file = folder / "mobile_res.sqlite";
    backend::ResultsDatabaseGenerator::generate(universe, file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);

    struct Case {
        const char* name;
        std::string sql;
        // Inclusive lower bound, so the generator may produce more without breaking the test.
        std::int64_t atLeast;
    };
    // Numbers weeks from the Unix epoch, not from a calendar Monday: 1765000000 / 604800 gives
    // week 2918. Two draws a day apart can fall in different weeks.
    const std::string week = "CAST(fin_ts / (7 * 86400) AS INTEGER)";
    // COALESCE makes a NULL jackpot count as an empty one, so the two jackpot queries split the
    // resulted draws with no overlap or gap. In the payment query a NULL payment_ts or rapports
    // excludes the draw, because comparing with NULL is never true.
    const Case cases[] = {
        {"weeks with a resulted draw", "SELECT COUNT(DISTINCT " + week + ") FROM res_foot WHERE status_ref = 1", 4},
        {"weeks with a cancelled draw", "SELECT COUNT(DISTINCT " + week + ") FROM res_foot WHERE status_ref = 7", 2},
        {"resulted with a jackpot", "SELECT COUNT(*) FROM res_foot WHERE status_ref = 1 AND COALESCE(pactole, '') <> ''", 3},
        {"resulted without a jackpot", "SELECT COUNT(*) FROM res_foot WHERE status_ref = 1 AND COALESCE(pactole, '') = ''", 3},
        {"completed with a payment date and first-rank payout",
         "SELECT COUNT(*) FROM res_foot WHERE status_ref = 1 AND completed = 1 AND payment_ts > fin_ts AND rapports <> ''", 8},
        {"types offered by the filter", "SELECT COUNT(DISTINCT tombrafoot_type_id) FROM res_foot WHERE completed = 1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(count(db, c.sql), c.atLeast);
    }
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM res_foot WHERE status_ref = 7 AND payment_ts IS NOT NULL"), 0)
        << "a cancelled draw pays nothing";
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM res_foot AS r WHERE NOT EXISTS "
                        "(SELECT 1 FROM res_foot_pari AS p WHERE p.numtir_interne = r.numtir_interne)"),
              0)
        << "every draw lists its matches";
    // Each repeat adds one to the difference: numbers 7, 7, 8 give 3 - 2 = 1. A NULL number would
    // also show up, as DISTINCT counting ignores it.
    EXPECT_EQ(count(db, "SELECT COUNT(*) - COUNT(DISTINCT numtir_interne) FROM res_foot"), 0) << "draw numbers are unique";
    sqlite3_close(db);
}

}  // namespace
