/*
 * Runs the SQLite manager against real files in a temporary folder and checks how its handles are
 * made, opened, queried, interrupted and moved to a new file. The manager asks a callback for the
 * folder and hands out one handle per database; the static query function takes such a handle,
 * opens it when needed and calls back for each row. Most tests write a small database first, with
 * a version number in each row. That number later shows which file a query read, also while
 * another thread is replacing it.
 */
#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Data/Source/Sqlite/SqliteValues.h"

#include "platform/concurrency/CancellationToken.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <limits>
#include <optional>
#include <thread>

namespace quorva {
namespace {

using test::TemporaryDirectory;

// Writes a small database file with one table `t(id, label, v)`.
void writeDatabase(const std::filesystem::path& path, int version) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The version goes into column v of all three rows, so rows from two files can be told apart.
    // Row 2 has a NULL label and price for the tests of absent values.
    const std::string sql = "CREATE TABLE t (id INTEGER, label TEXT, v INTEGER, price REAL);"
                            "INSERT INTO t VALUES (1, 'un', " + std::to_string(version) + ", 1.5);"
                            "INSERT INTO t VALUES (2, NULL, " + std::to_string(version) + ", NULL);"
                            "INSERT INTO t VALUES (3, 'trois', " + std::to_string(version) + ", 3.25);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The folder callback reads these members at call time, so a test can make the folder appear or
// count the reads after the manager was built.
class SqliteDbManagerTest : public ::testing::Test {
protected:
    SqliteDbManager makeManager() {
        return SqliteDbManager([this]() -> std::optional<std::string> {
            ++m_containerReads;
            if (!m_containerAvailable) return std::nullopt;
            return m_container.path().string();
        });
    }

    static std::vector<std::int64_t> ids(SqliteDbManager& manager, const std::string& sql,
                                         const std::vector<SqlArgument>& arguments,
                                         std::optional<DBError>* error = nullptr) {
        std::vector<std::int64_t> found;
        // The queries name the column "id" or give it that alias while the row is asked for "ID":
        // column names match whatever their case.
        const auto result = SqliteDbManager::query(manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments,
                                                   [&](const SqliteRow& row) { found.push_back(row.integer("ID")); });
        // Written on success as well, so an error left over from an earlier call is cleared.
        if (error != nullptr) *error = result.isFailure() ? std::optional<DBError>(result.error()) : std::nullopt;
        return found;
    }

    TemporaryDirectory m_container;
    bool m_containerAvailable = true;
    int m_containerReads = 0;
};

TEST_F(SqliteDbManagerTest, Handles_AreCreatedOnceInTheContainer_Unopened) {
    auto manager = makeManager();
    const auto offer = manager.offerDatabase();
    const auto results = manager.resultDatabase();
    ASSERT_TRUE(offer && results);
    EXPECT_EQ(offer->path(), (m_container / "mobile_offre.sqlite").string());
    EXPECT_EQ(results->path(), (m_container / "mobile_res.sqlite").string());
    EXPECT_FALSE(offer->isOpen());
    EXPECT_EQ(manager.offerDatabase(), offer);
    // One read for each of the two handles. The repeated request for the offer database returns
    // the stored handle without asking for the folder again.
    EXPECT_EQ(m_containerReads, 2);
}

TEST_F(SqliteDbManagerTest, Handles_StayAbsent_WhenTheContainerWasMissingAtFirstAccess) {
    m_containerAvailable = false;
    auto manager = makeManager();
    EXPECT_EQ(manager.offerDatabase(), nullptr);
    m_containerAvailable = true;
    // The first answer is kept even when it was "no folder", so the folder's later return changes
    // nothing for this manager.
    EXPECT_EQ(manager.offerDatabase(), nullptr);

    std::optional<DBError> error;
    EXPECT_TRUE(ids(manager, "SELECT 1 AS id", {}, &error).empty());
    // A query on a null handle reports an access error instead of crashing or returning an empty
    // success.
    EXPECT_EQ(error, DBError::access());
}

TEST_F(SqliteDbManagerTest, Query_OpensOnFirstUse_BindsEveryArgument_AndReadsColumnsByName) {
    writeDatabase(m_container / "mobile_offre.sqlite", 1);
    auto manager = makeManager();
    // AND binds tighter than OR, so this reads as label = 'un', or v = 9 with id = 2, or price =
    // 3.25. Row 1 matches by its label and row 3 by its price; row 2 fails because its v is 1.
    // Text, integer and real arguments are all bound, and a shifted position would change the
    // result.
    EXPECT_EQ(ids(manager, "SELECT id FROM t WHERE label = ? OR v = ? AND id = ? OR price = ? ORDER BY id",
                  {std::string("un"), std::int64_t{9}, std::int64_t{2}, 3.25}),
              (std::vector<std::int64_t>{1, 3}));
    EXPECT_TRUE(manager.offerDatabase()->isOpen());

    // Values that look like SQL stay values.
    EXPECT_TRUE(ids(manager, "SELECT id FROM t WHERE label = ?", {std::string("un' OR '1'='1")}).empty());

    struct Read {
        std::string label;
        std::optional<std::string> optionalLabel;
        double price;
        std::optional<double> date;
    };
    std::vector<Read> reads;
    const auto result = SqliteDbManager::query(manager.offerDatabase(), "OFFER", "SELECT * FROM t ORDER BY id", {},
                                               [&](const SqliteRow& row) {
                                                   reads.push_back({row.text("label"), row.optionalText("LABEL"),
                                                                    row.real("price"), row.date("price")});
                                               });
    ASSERT_TRUE(result.isSuccess());
    ASSERT_EQ(reads.size(), 3u);
    // Row 2 shows the two ways to read NULL: the plain readers give an empty text or 0.0, the
    // optional ones give no value. Callers that must tell NULL from an empty text need the
    // optional reader.
    EXPECT_EQ(reads[1].label, "");
    EXPECT_EQ(reads[1].optionalLabel, std::nullopt);
    EXPECT_EQ(reads[1].price, 0.0);
    EXPECT_EQ(reads[1].date, std::nullopt);
    EXPECT_EQ(reads[2].optionalLabel, "trois");
    EXPECT_EQ(reads[2].date, 3.25);

    // A name asked from a buffer that later holds another name of the same length: the row
    // reads the other column, not the one first found at that address.
    std::vector<std::pair<std::string, double>> pairs;
    // Both names have five letters and share one address, so a column lookup remembered by pointer
    // and length alone would take the label column for the price.
    char name[8] = "";
    ASSERT_TRUE(SqliteDbManager::query(manager.offerDatabase(), "OFFER", "SELECT * FROM t ORDER BY id", {},
                                       [&](const SqliteRow& row) {
                                           std::snprintf(name, sizeof name, "label");
                                           auto label = row.text(name);
                                           std::snprintf(name, sizeof name, "price");
                                           pairs.emplace_back(std::move(label), row.real(name));
                                       })
                    .isSuccess());
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, double>>{{"un", 1.5}, {"", 0.0}, {"trois", 3.25}}));
}

// Dates no clock can hold read as no date, never as a wrapped one.
TEST_F(SqliteDbManagerTest, Dates_PastTheClocksRangeReadAsNone) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((m_container / "mobile_offre.sqlite").c_str(), &db), SQLITE_OK);
    // Column v has no declared type, so SQLite stores integers and reals as given. The literals
    // 9e999 and -9e999 overflow to plus and minus infinity, which is how those values get into the
    // file.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE d (id INTEGER, v); INSERT INTO d VALUES (1, 1700000000), (2, 1.5e9), "
                           "(3, 9000000000), (4, 9300000000), (5, 1e300), (6, 9e999), (7, -9e999), (8, NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto manager = makeManager();
    std::vector<std::optional<double>> dates;
    ASSERT_TRUE(SqliteDbManager::query(manager.offerDatabase(), "OFFER", "SELECT v FROM d ORDER BY id", {},
                                       [&](const SqliteRow& row) { dates.push_back(row.date("v")); })
                    .isSuccess());
    // 9000000000 still reads as a date and 9300000000 does not. A signed 64-bit count of
    // nanoseconds ends near 9223372036 seconds, between the two.
    EXPECT_EQ(dates, (std::vector<std::optional<double>>{1700000000, 1.5e9, 9e9, std::nullopt, std::nullopt,
                                                         std::nullopt, std::nullopt, std::nullopt}));
    // The free function has no way to say "none", so values out of range give the default date
    // where the row reader gives no value.
    EXPECT_EQ(dateFromSeconds(1e300), platform::Date{});
    EXPECT_EQ(dateFromSeconds(std::numeric_limits<double>::infinity()), platform::Date{});
}

TEST_F(SqliteDbManagerTest, Placeholders_GiveOnePerIdentifier_AndAnEmptyListMatchesNothing) {
    writeDatabase(m_container / "mobile_offre.sqlite", 1);
    auto manager = makeManager();
    struct Case {
        const char* name;
        std::vector<std::int64_t> ids;
        std::vector<std::int64_t> expected;
    };
    // The unknown id 42 adds no row, and the result follows ORDER BY, not the order of the
    // identifiers.
    for (const Case& c : {Case{"empty", {}, {}}, Case{"one", {2}, {2}}, Case{"several", {3, 1, 42}, {1, 3}}}) {
        SCOPED_TRACE(c.name);
        std::vector<SqlArgument> arguments(c.ids.begin(), c.ids.end());
        std::optional<DBError> error;
        EXPECT_EQ(ids(manager, "SELECT id FROM t WHERE id IN (" + SqliteDbManager::placeholders(c.ids.size()) +
                                   ") ORDER BY id",
                      arguments, &error),
                  c.expected);
        // An empty list must still give SQL that runs. Without this check, a syntax error would
        // look the same as a result with no rows.
        EXPECT_EQ(error, std::nullopt);
    }
}

TEST_F(SqliteDbManagerTest, Query_FailsWithTheConnectionMessage_NeverWithAnEmptySuccess) {
    auto manager = makeManager();
    struct Case {
        const char* name;
        std::string sql;
        std::vector<SqlArgument> arguments;
        std::string message;
    };
    // Before the first download the file is created empty: the tables are missing.
    const std::vector<Case> cases{
        {"missing table", "SELECT id FROM t", {}, "no such table: t"},
        {"syntax", "SELEKT 1", {}, "near \"SELEKT\": syntax error"},
        {"too few arguments", "SELECT ? AS id, ? AS other", {std::int64_t{1}}, "expected 2 arguments, got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DBError> error;
        // All cases share one manager, so a failed statement must leave the handle usable for the
        // next.
        EXPECT_TRUE(ids(manager, c.sql, c.arguments, &error).empty());
        EXPECT_EQ(error, DBError::query(c.message));
    }
}

TEST_F(SqliteDbManagerTest, Query_FailsWithAccess_WhenTheFileCannotBeOpened) {
    // SQLite creates a missing file when it opens one but not a missing folder, so this path makes
    // the opening itself fail.
    auto manager = SqliteDbManager([this] { return std::optional<std::string>((m_container / "missing-folder").string()); });
    const auto result = SqliteDbManager::query(manager.resultDatabase(), "RES", "SELECT 1", {}, [](const SqliteRow&) {});
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), DBError::access());
    EXPECT_FALSE(manager.resultDatabase()->isOpen());
}

// A read called off by its starter (a page left before its list came) stops where it is: before it
// starts, between its rows, or while it still searches before its first row; the handle then
// runs the next statement as usual.
TEST_F(SqliteDbManagerTest, Query_CalledOffByTheThreadsToken_StopsAndTheNextStatementRuns) {
    writeDatabase(m_container / "mobile_offre.sqlite", 1);
    auto manager = makeManager();
    // Long enough to take seconds whole: only a stop inside the search ends it early.
    const std::string search =
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 30000000) SELECT count(*) AS id FROM c";
    struct Case {
        const char* name;
        std::string sql;
        // Cancels before the statement; after that many rows; or from another thread.
        enum class When { before, afterRows, fromAnotherThread } when;
        // Rows expected before the stop. A cancelled query still fails even when some rows were
        // already handed over.
        std::size_t rows;
    };
    const std::vector<Case> cases{
        {"cancelled before", "SELECT id FROM t ORDER BY id", Case::When::before, 0},
        {"cancelled after a row", "SELECT id FROM t ORDER BY id", Case::When::afterRows, 1},
        {"cancelled while searching", search, Case::When::fromAnotherThread, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto token = std::make_shared<platform::CancellationToken>();
        std::vector<std::int64_t> found;
        std::optional<DBError> error;
        auto run = [&] {
            // The scope ties the token to the thread that runs the query, so it is opened inside
            // this function, which the last case runs on the reader thread.
            platform::CancellationToken::Scope scope(token);
            const auto result = SqliteDbManager::query(manager.offerDatabase(), SqliteDbManager::kOfferName, c.sql, {},
                                                       [&](const SqliteRow& row) {
                                                           found.push_back(row.integer("id"));
                                                           // The token is cancelled while row 1 is being
                                                           // handled: that row is kept, and rows 2 and 3 must
                                                           // not arrive.
                                                           if (c.when == Case::When::afterRows) token->cancel();
                                                       });
            if (result.isFailure()) error = result.error();
        };
        if (c.when == Case::When::before) token->cancel();
        if (c.when == Case::When::fromAnotherThread) {
            std::thread reader(run);
            // This may land before the reader has begun its query or in the middle of the search.
            // Both must end with no rows and the cancelled error, so the test does not depend on
            // timing.
            token->cancel();
            // The reader writes the rows and the error without a lock, so it has to finish before
            // they are checked.
            reader.join();
        } else {
            run();
        }
        EXPECT_EQ(found.size(), c.rows);
        EXPECT_EQ(error, DBError::cancelled());
        // Runs without a token on the same handle, which shows that the stop does not stay behind
        // in the connection.
        EXPECT_EQ(ids(manager, "SELECT id FROM t ORDER BY id", {}), (std::vector<std::int64_t>{1, 2, 3}));
    }
}

TEST(DBErrorTest, Equality_ComparesKindAndQueryMessage) {
    // The message takes part in the comparison, which lets other tests check the exact text of a
    // failed query.
    EXPECT_EQ(DBError::query("a"), DBError::query("a"));
    EXPECT_NE(DBError::query("a"), DBError::query("b"));
    EXPECT_NE(DBError::access(), DBError::elementNotFound());
    EXPECT_EQ(DBError::access(), DBError::access());
}

TEST_F(SqliteDbManagerTest, ReplaceFile_NextQueryReadsTheNewFile) {
    const auto path = m_container / "mobile_offre.sqlite";
    writeDatabase(path, 1);
    writeDatabase(m_container / "new.sqlite", 2);
    auto manager = makeManager();
    const auto version = [&] {
        // Stays 0 if the query fails, a version neither file holds, so a failure cannot pass for a
        // successful read.
        std::int64_t v = 0;
        SqliteDbManager::query(manager.offerDatabase(), "OFFER", "SELECT max(v) AS v FROM t", {},
                               [&](const SqliteRow& row) { v = row.integer("v"); });
        return v;
    };
    // This read also opens the handle, so the replacement below happens with a live connection to
    // the old file.
    EXPECT_EQ(version(), 1);
    // The rename runs inside the callback so that the handle can control when the file changes. It
    // is closed afterwards and the next query opens the path again; a connection kept open could
    // go on reading the old file.
    manager.offerDatabase()->replaceFile([&] { std::filesystem::rename(m_container / "new.sqlite", path); });
    EXPECT_FALSE(manager.offerDatabase()->isOpen());
    EXPECT_EQ(version(), 2);
}

// Queries on one thread while installs swap the file on another: each query sees the old or
// the new database whole, and none fails.
TEST_F(SqliteDbManagerTest, ReplaceFile_WhileQueriesRun_EveryQuerySeesOneWholeFile) {
    const auto path = m_container / "mobile_offre.sqlite";
    writeDatabase(path, 1);
    // Two finished files are kept as sources, since each install uses up its staged copy by
    // renaming it.
    for (int version : {1, 2}) writeDatabase(m_container / ("template-" + std::to_string(version)), version);
    auto manager = makeManager();
    // Taken once before the second thread starts, so both threads work on the same handle and
    // neither goes through the manager.
    const auto database = manager.offerDatabase();

    std::atomic<bool> installing{true};
    std::thread installer([&] {
        for (int i = 0; i < 200; ++i) {
            // The copy is completed under another name in the same folder, so the rename replaces
            // the database in one step and a half-written file never stands at the real path.
            const auto staged = m_container / "staged.sqlite";
            // 1 + i % 2 alternates between versions 1 and 2, so each install after the first
            // really changes the content.
            std::filesystem::copy_file(m_container / ("template-" + std::to_string(1 + i % 2)), staged,
                                       std::filesystem::copy_options::overwrite_existing);
            database->replaceFile([&] { std::filesystem::rename(staged, path); });
        }
        installing = false;
    });

    int queries = 0;
    std::vector<std::string> failures;
    // Goes on for as long as files are being swapped, and for at least 50 queries even if the
    // installer finishes early.
    while (installing || queries < 50) {
        // One whole file gives three rows with the same version. A different number of rows, a
        // first and last version that differ, or a version other than 1 or 2 counts as a failure.
        std::vector<std::int64_t> versions;
        const auto result = SqliteDbManager::query(database, "OFFER", "SELECT v FROM t", {},
                                                   [&](const SqliteRow& row) { versions.push_back(row.integer("v")); });
        ++queries;
        if (result.isFailure()) {
            // Failures are collected rather than asserted here, because leaving the test before
            // the join would destroy a running thread and end the process.
            failures.push_back(result.error().message);
        } else if (versions.size() != 3 || versions.front() != versions.back() || (versions[0] != 1 && versions[0] != 2)) {
            failures.push_back("mixed or missing rows");
        }
    }
    installer.join();
    // The message after << is built only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << queries << " failed, first: " << failures.front();
}

}  // namespace
}  // namespace quorva
