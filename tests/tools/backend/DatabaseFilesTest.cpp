// End to end against quorva-backend: the zipped offer and results databases it generates,
// fetched over loopback, extracted and read with SQLite.
#include "platform/net/CurlHttpTransport.h"
#include "platform/zip/ZipExtractor.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/ChildProcess.h"
#include "tests/Support/DatabaseLayouts.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using testsupport::BackendProcess;
using testsupport::PumpedQueue;

// Runs the real backend executable and checks the two SQLite archives it serves, and how its HTTP
// routes change them. An archive passes through one chain: fetch gets it, download unpacks it, and
// Database reads it with SQL whose results are compared as text or as counts. Tests that only read
// share one backend, started once for the suite; tests that move the clock, settle draws or change
// the answers start their own, so no test sees another's changes. Both the archive and its
// extraction folder have fixed names within a test, so a file needed after the next download is
// renamed first.
constexpr std::int64_t kFixedTime = 1765000000;
// In seconds, 1209600. With the fixed clock at 1765000000, an offered event may start from
// 1765000001 up to and including 1766209600. The fixed clock is both passed to the backend and
// pasted into the SQL, so the two sides agree on what now is.
constexpr std::int64_t kTwoWeeks = 14 * 24 * 3600;
const std::string kOfferPath = "service-sport-zentrova-bff/v1/files/sznt_mobile_offre.sqlite.zip";
const std::string kResultsPath = "service-sport-zentrova-bff/v1/files/sznt_mobile_res.sqlite.zip";

// A read-only SQLite file with the few reads the checks need.
class Database {
public:
    // A failed open can still leave a handle to release, and a constructor that throws never
    // reaches its destructor, so the handle is closed here before the exception.
    explicit Database(const std::filesystem::path& path) {
        if (sqlite3_open_v2(path.c_str(), &m_database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(m_database);
            throw std::runtime_error("cannot open " + path.string());
        }
    }
    ~Database() { sqlite3_close(m_database); }
    // The object owns its handle: a copy would close the same one twice.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The first column of every row, as text.
    std::vector<std::string> column(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            // The message is copied before the statement is finalized, since SQLite may overwrite
            // its error text on a later call.
            const std::string message = sqlite3_errmsg(m_database);
            sqlite3_finalize(statement);
            throw std::runtime_error(sql + ": " + message);
        }
        std::vector<std::string> values;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite owns this text and may drop it at the next step, so it is copied into the
            // vector at once. Numbers arrive converted, 1 as "1", and an SQL NULL becomes the word
            // "NULL", which keeps one entry for each row read.
            const auto* text = sqlite3_column_text(statement, 0);
            values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return values;
    }
    // Meant for queries that give one number, as count(*) does even over an empty table. No row or
    // several rows throw, and so does a NULL, because its text "NULL" is not a number to stoll.
    std::int64_t integer(const std::string& sql) const {
        const auto values = column(sql);
        if (values.size() != 1) throw std::runtime_error(sql + ": not one row");
        return std::stoll(values.front());
    }
    // Asks SQLite for the table's description through column. An unknown table gives no rows and
    // thus an empty set, so a missing table shows up as a difference in columns and not as an
    // exception.
    std::set<std::string> columnsOf(const std::string& table) const {
        const auto names = column("SELECT name FROM pragma_table_info('" + table + "')");
        return {names.begin(), names.end()};
    }

private:
    sqlite3* m_database = nullptr;
};

// The backend is static and lives for the whole suite, while the folder, queue and transport are
// made afresh for each test. An archive or a connection therefore never carries over from one test
// to the next.
class DatabaseFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The failure is kept as text so that SetUp can report it in every test of the suite, with
        // its reason.
        try {
            s_backend = startBackend("20260101");
        } catch (const std::exception& error) {
            s_startError = error.what();
        }
    }
    // Let go here, while the suite is ending, and not left to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { s_backend.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can dereference
        // s_backend without checking it.
        if (!s_backend) GTEST_FAIL() << "backend not started: " << s_startError;
    }

    // Everything but the seed is the same for every backend made here. When two of them serve
    // different tags, the seed or a later change through a route is the cause.
    static std::unique_ptr<BackendProcess> startBackend(const std::string& seed) {
        return std::make_unique<BackendProcess>(std::vector<std::string>{
            "--fixed-time", std::to_string(kFixedTime), "--db-profile", "small", "--db-seed", seed});
    }

    // Turns the asynchronous send into a blocking call: the callback fills result while runUntil
    // works through the queue on this thread. Only a failed transfer or a missing answer throws.
    // An HTTP status such as 304, 400 or 404 comes back as a normal response, and the tests rely
    // on that to check refusals.
    HttpResponse fetch(const BackendProcess& backend, const std::string& path,
                       const std::optional<std::string>& etag = std::nullopt, platform::HttpMethod method = platform::HttpMethod::get) {
        HttpRequest request;
        request.url = backend.url() + "/" + path;
        request.method = method;
        // Shorter than the 60 seconds waited below, so a stalled transfer is reported by the
        // transport with its own detail before the wait gives up.
        request.timeout = std::chrono::seconds(30);
        request.headers = {{"Accept", "*/zip"}};
        // Without a tag the header is left out altogether, which makes the request unconditional.
        if (etag) request.headers.push_back({"If-None-Match", *etag});
        std::optional<platform::HttpResult> result;
        m_transport->send(request, m_queue, [&result](platform::HttpResult r) { result = std::move(r); });
        if (!m_queue->runUntil([&] { return result.has_value(); }, std::chrono::seconds(60))) {
            throw std::runtime_error("no answer from " + request.url);
        }
        if (!result->isSuccess()) throw std::runtime_error(result->error().detail);
        return result->value();
    }
    HttpResponse fetch(const std::string& path, const std::optional<std::string>& etag = std::nullopt) {
        return fetch(*s_backend, path, etag);
    }

    // Downloads an archive, extracts it and returns the one file it holds.
    std::filesystem::path download(const std::string& path, const std::string& expectedEntry) {
        return download(*s_backend, path, expectedEntry);
    }
    // Checks with EXPECT because the ASSERT macros cannot be used in a function that returns a
    // value. A failed extraction throws instead, as there would be no path to return. The path
    // lies in the shared extraction folder, so callers that download again move the file away
    // first.
    std::filesystem::path download(const BackendProcess& backend, const std::string& path, const std::string& expectedEntry) {
        const HttpResponse response = fetch(backend, path);
        EXPECT_EQ(response.statusCode, 200);
        const auto archive = m_folder / "archive.zip";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the extractor opens the file. Binary mode keeps the bytes as received.
        std::ofstream(archive, std::ios::binary) << response.body;
        const auto extracted = platform::ZipExtractor().extract(archive, m_folder / "extracted");
        if (!extracted.isSuccess()) throw std::runtime_error("extraction failed: " + extracted.error().message);
        EXPECT_EQ(extracted.value().size(), 1u);
        EXPECT_EQ(extracted.value().front().filename(), expectedEntry);
        return extracted.value().front();
    }

    // Exactly the published tables and columns, so the app's installs are tried on the layout
    // the real server sends and nothing a check could lean on besides.
    static void expectLayout(const Database& database, const quorva::test::DatabaseLayout& layout) {
        // Compares sets, so a missing and an extra column both fail, while the order and the
        // declared types of the columns are not looked at.
        std::set<std::string> tables;
        for (const auto& table : layout.tables) {
            SCOPED_TRACE(table.name);
            tables.insert(table.name);
            std::set<std::string> columns;
            for (const auto& column : table.columns) columns.insert(column.name);
            EXPECT_EQ(database.columnsOf(table.name), columns);
        }
        // The loop above only visits tables the layout names; this second comparison catches a
        // table the layout does not know.
        const auto names = database.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), tables);
    }

    // Empty until SetUpTestSuite succeeds; when the start failed, s_startError holds the reason.
    static inline std::unique_ptr<BackendProcess> s_backend;
    static inline std::string s_startError;

    quorva::test::TemporaryDirectory m_folder;
    // Declared before the transport and therefore destroyed after it, so the queue outlives the
    // transport that delivers answers to it.
    std::shared_ptr<PumpedQueue> m_queue = std::make_shared<PumpedQueue>();
    std::unique_ptr<platform::CurlHttpTransport> m_transport = std::make_unique<platform::CurlHttpTransport>();
};

// Every statement counts rows that break a rule; each must find none.
void expectNoViolations(const Database& database, const std::vector<std::pair<const char*, std::string>>& rules) {
    // The checks are not fatal, so one run reports every broken rule, each with its name and its
    // SQL. An empty table breaks no rule, which is why the tests also check that rows exist.
    for (const auto& [name, sql] : rules) {
        SCOPED_TRACE(name);
        EXPECT_EQ(database.integer(sql), 0) << sql;
    }
}

// By default the databases are made before the address is printed, so that the first client
// never waits on them (a loaded machine's first start timed out on the offer); asked, on the
// first request. The backend is stopped as soon as it prints its address.
TEST(DatabaseBuildTime, ByDefaultBeforeTheAddressIsPrinted_ElseOnTheFirstRequest) {
    // The arguments added to the command line, and whether the databases must exist by the time
    // the address is printed.
    struct Case {
        std::vector<std::string> choice;
        bool madeBeforeTheAddress;
    };
    for (const Case& c : {Case{{}, true}, Case{{"--db-build", "at-start"}, true}, Case{{"--db-build", "on-request"}, false}}) {
        SCOPED_TRACE(c.choice.empty() ? "default" : c.choice.back());
        testsupport::ChildProcess::Options options;
        options.arguments = {"--port", "0", "--db-profile", "small"};
        options.arguments.insert(options.arguments.end(), c.choice.begin(), c.choice.end());
        // The line that tells of the generation is looked for in the captured error output, so
        // this must be on for the last check to mean anything.
        options.captureErrors = true;
        testsupport::ChildProcess backend(BackendProcess::executable(), options);
        // One deadline covers both the wait for the address and the wait for the exit, so a case
        // takes 120 seconds at the most in these two waits together.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        EXPECT_EQ(backend.readLine(deadline).rfind("quorva-backend listening on ", 0), 0u);
        // Sent without any request having been made. In the on-request case nothing has then asked
        // for the databases, and their message must be absent.
        ASSERT_EQ(::kill(backend.pid(), SIGTERM), 0);
        const auto exit = backend.waitForExit(deadline);
        EXPECT_EQ(exit.status, 0);
        // Compares presence with expectation, so it works both ways: with on-request, find gives
        // npos, the left side is false, and false is what the case expects.
        EXPECT_EQ(exit.errors.find("generated the small databases") != std::string::npos, c.madeBeforeTheAddress) << exit.errors;
    }
}

TEST_F(DatabaseFilesTest, OfferArchive_HoldsTheOfferTablesWithConsistentRows) {
    const Database offer(download(kOfferPath, "sznt_mobile_offre.sqlite"));
    expectLayout(offer, quorva::test::publishedOfferLayout());
    // SQLite answers with the single row "ok" when it finds no damage; otherwise the rows describe
    // the problems.
    EXPECT_EQ(offer.column("PRAGMA quick_check"), std::vector<std::string>{"ok"});

    const std::string now = std::to_string(kFixedTime);
    // Most joins here are LEFT JOINs that keep a row without a partner and then count those whose
    // partner's key is NULL. The template rule uses equal bounds for an exact number: template 3
    // needs BETWEEN 3 AND 3 outcomes, template 4 exactly 9, and templates other than 2, 3 and 4
    // from 1 to 99. Shares are summed only where present: 33, 33 and 34 pass, three times 33 gives
    // 99 and is counted. Odds must also be stored as real numbers, not as integers or text.
    expectNoViolations(offer, {
        {"events outside the next two weeks",
         "SELECT count(*) FROM offer_1n2 WHERE start_ts <= " + now + " OR start_ts > " + now + " + " +
             std::to_string(kTwoWeeks) + " OR fin_ts <= start_ts"},
        {"events without competition or sport",
         "SELECT count(*) FROM offer_1n2 o LEFT JOIN comp c ON c.comp_id = o.comp_ref "
         "LEFT JOIN sports s ON s.sport_id = c.sport_ref WHERE s.sport_id IS NULL"},
        {"market counts that disagree",
         "SELECT count(*) FROM offer_1n2 o WHERE market_count != (SELECT count(*) FROM market m WHERE m.event_id = o.event_id)"},
        {"markets without event", "SELECT count(*) FROM market m LEFT JOIN offer_1n2 o USING (event_id) WHERE o.event_id IS NULL"},
        {"markets of an unknown type",
         "SELECT count(*) FROM market m LEFT JOIN pari_type t ON t.pari_type_id = m.pari_type_ref WHERE t.pari_type_id IS NULL"},
        {"outcomes without market", "SELECT count(*) FROM buttons b LEFT JOIN market m USING (market_id) WHERE m.market_id IS NULL"},
        {"outcome counts that do not fit the template",
         "SELECT count(*) FROM market m WHERE (SELECT count(*) FROM buttons b WHERE b.market_id = m.market_id) NOT BETWEEN "
         "CASE template_id WHEN 2 THEN 2 WHEN 3 THEN 3 WHEN 4 THEN 9 ELSE 1 END AND "
         "CASE template_id WHEN 2 THEN 2 WHEN 3 THEN 3 WHEN 4 THEN 9 ELSE 99 END"},
        {"duplicate outcome positions", "SELECT count(*) FROM (SELECT 1 FROM buttons GROUP BY market_id, pos HAVING count(*) > 1)"},
        {"odds below 1.01", "SELECT count(*) FROM buttons WHERE cote < 1.01 OR typeof(cote) != 'real'"},
        {"shares that do not add up",
         "SELECT count(*) FROM (SELECT market_id FROM buttons WHERE button_percentage IS NOT NULL GROUP BY market_id "
         "HAVING sum(button_percentage) != 100)"},
        {"home rows without market", "SELECT count(*) FROM home h LEFT JOIN market m USING (market_id) WHERE m.market_id IS NULL"},
        {"boost lines without outcome",
         "SELECT count(*) FROM offer_bonus ob LEFT JOIN buttons b ON b.market_id = ob.market_id AND b.pos = ob.outcome_pos "
         "WHERE b.market_id IS NULL"},
        {"open grids not on sale", "SELECT count(*) FROM tombrafoot_grid WHERE status_id = 1 AND end_date <= " + now},
        {"waiting grids still on sale", "SELECT count(*) FROM tombrafoot_grid WHERE status_id = 3 AND end_date > " + now},
        {"grids with a wrong number of matches",
         "SELECT count(*) FROM tombrafoot_grid g JOIN tombrafoot_type t USING (type_id) WHERE t.events_count != "
         "(SELECT count(*) FROM tombrafoot_event e WHERE e.numtir_interne = g.numtir_interne)"},
        {"pool outcomes without match",
         "SELECT count(*) FROM tombrafoot_outcome o LEFT JOIN tombrafoot_event e ON e.id = o.tombrafoot_event_id WHERE e.id IS NULL"},
    });

    // Realistic breadth: several sports, every template, both grid statuses, the limits row.
    EXPECT_GE(offer.integer("SELECT count(*) FROM sports"), 5);
    // Comparing the whole list demands each of the five templates and also rules out a sixth.
    EXPECT_EQ(offer.column("SELECT DISTINCT template_id FROM market ORDER BY 1"),
              (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_GT(offer.integer("SELECT count(*) FROM market WHERE pari_type_ref = 10"), 0);
    EXPECT_GT(offer.integer("SELECT count(*) FROM market WHERE pari_type_ref = 10 AND pos = 1"), 0)
        << "events whose first market is of the special type, which the lists leave out";
    EXPECT_GT(offer.integer("SELECT count(*) FROM sports s WHERE NOT EXISTS (SELECT 1 FROM comp c WHERE c.sport_ref = s.sport_id)"), 0)
        << "a sport without a competition on offer";
    EXPECT_EQ(offer.integer("SELECT count(*) FROM offer_1n2 WHERE market_count = 150"), 1) << "one big fixture";
    // The check above allows only one event with 150 markets, so this counts the outcomes of that
    // single fixture. The bounds of 950 and 1050 mean between 6.3 and 7 outcomes a market on
    // average.
    const auto wideOutcomes = offer.integer(
        "SELECT count(*) FROM buttons JOIN market USING (market_id) JOIN offer_1n2 o USING (event_id) WHERE o.market_count = 150");
    EXPECT_GE(wideOutcomes, 950);
    EXPECT_LE(wideOutcomes, 1050);
    // Both states must occur and no other may: the two grid rules above speak of statuses 1 and 3
    // only, and a grid with another status would escape them.
    EXPECT_EQ(offer.column("SELECT DISTINCT status_id FROM tombrafoot_grid ORDER BY 1"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(offer.integer("SELECT count(*) FROM info"), 1);
    const auto events = offer.integer("SELECT count(*) FROM offer_1n2");
    EXPECT_GE(events, 24);
    EXPECT_LE(events, 100);
    EXPECT_GT(offer.integer("SELECT count(*) FROM home"), 0);
    // Counting over the join proves more than two tables with rows: at least one link must lead to
    // an existing widget. The market groups are checked the same way on the next line.
    EXPECT_GT(offer.integer("SELECT count(*) FROM sport_widgets JOIN widgets ON widget_id = widget_ref"), 0);
    EXPECT_GT(offer.integer("SELECT count(*) FROM market_group_pari_types JOIN market_groups ON market_group_uuid = market_group_ref"), 0);
    EXPECT_GT(offer.integer("SELECT count(*) FROM boost_grid"), 0);
}

TEST_F(DatabaseFilesTest, ResultsArchive_HoldsTheResultsOfFinishedEventsAndDraws) {
    const auto offerFile = download(kOfferPath, "sznt_mobile_offre.sqlite");
    const auto offerCopy = m_folder / "offer.sqlite";
    // The next download writes to the same archive and extraction folder, so the offer is moved
    // aside to be compared with the results further down.
    std::filesystem::rename(offerFile, offerCopy);
    const auto resultsFile = download(kResultsPath, "sznt_mobile_res.sqlite");
    const Database results(resultsFile);
    expectLayout(results, quorva::test::publishedResultsLayout());
    EXPECT_EQ(results.column("PRAGMA quick_check"), std::vector<std::string>{"ok"});

    const std::string now = std::to_string(kFixedTime);
    // Comparisons with NULL are not true in SQL, so an outcome without a result is not counted by
    // NOT IN (0, 1, 2) nor by result != 2. GLOB '[0-9]*' picks the markets whose result starts
    // with a digit, leaving out 'NR' and NULL. A market with result 2 thus needs exactly one
    // outcome with result 1, and that outcome at position 2.
    expectNoViolations(results, {
        // The app adds this row itself after each installation; a second one would fail its insert.
        {"competition row 0", "SELECT count(*) FROM comp WHERE comp_id = 0"},
        {"markets without event", "SELECT count(*) FROM res_market m LEFT JOIN res_offer_1n2 e USING (event_id) WHERE e.event_id IS NULL"},
        {"outcomes without market", "SELECT count(*) FROM res_outcome o LEFT JOIN res_market m USING (market_id) WHERE m.market_id IS NULL"},
        {"outcome results outside lost, won, cancelled", "SELECT count(*) FROM res_outcome WHERE result NOT IN (0, 1, 2)"},
        {"resulted markets without exactly one winner",
         "SELECT count(*) FROM res_market m WHERE result GLOB '[0-9]*' AND "
         "(SELECT count(*) FROM res_outcome o WHERE o.market_id = m.market_id AND o.result = 1) != 1"},
        {"winners that disagree with the market",
         "SELECT count(*) FROM res_outcome o JOIN res_market m USING (market_id) WHERE o.result = 1 AND m.result != o.position"},
        {"cancelled markets with an outcome not cancelled",
         "SELECT count(*) FROM res_outcome o JOIN res_market m USING (market_id) WHERE m.result = 'NR' AND o.result != 2"},
        {"markets without result whose outcomes have one",
         "SELECT count(*) FROM res_outcome o JOIN res_market m USING (market_id) WHERE m.result IS NULL AND o.result IS NOT NULL"},
        {"draws without matches",
         "SELECT count(*) FROM res_foot r WHERE NOT EXISTS (SELECT 1 FROM res_foot_pari p WHERE p.numtir_interne = r.numtir_interne)"},
        {"draws of an unknown type",
         "SELECT count(*) FROM res_foot r LEFT JOIN tombrafoot_type t ON t.type_id = r.tombrafoot_type_id WHERE t.type_id IS NULL"},
        {"match results outside 1, N, 2, A", "SELECT count(*) FROM res_foot_pari WHERE result NOT IN ('1', 'N', '2', 'A')"},
    });
    // The rules above would hold for a database in which these cases never occur, so the next
    // checks demand at least one unsettled outcome, one draw with status 7 and one completed draw
    // with another status.
    EXPECT_GT(results.integer("SELECT count(*) FROM res_outcome WHERE result IS NULL"), 0);
    EXPECT_GT(results.integer("SELECT count(*) FROM res_foot WHERE status_ref = 7"), 0);
    EXPECT_GT(results.integer("SELECT count(*) FROM res_foot WHERE completed = 1 AND status_ref != 7"), 0);
    // A combination with a lost and a won row: the merge must read it as lost.
    EXPECT_GT(results.integer("SELECT count(*) FROM (SELECT marketbonus_id FROM res_offer_bonus GROUP BY marketbonus_id "
                              "HAVING min(status) = 0 AND max(status) = 1)"),
              0);

    // No result yet for an event the offer still takes bets on.
    const Database offer(offerCopy);
    const auto openEvents = offer.column("SELECT event_id FROM offer_1n2 WHERE fin_ts >= " + now);
    // With no open event the loop below would pass without comparing anything. The same guard
    // stands before the loop over the waiting draws.
    ASSERT_FALSE(openEvents.empty());
    const std::set<std::string> stillOpen(openEvents.begin(), openEvents.end());
    for (const auto& event : results.column("SELECT event_id FROM res_offer_1n2")) {
        EXPECT_FALSE(stillOpen.count(event)) << "result of an event still offered: " << event;
    }

    // A grid of the offer waiting for results has no draw in the results yet: the estimator
    // lists it, and the results page does not.
    const auto waiting = offer.column("SELECT numtir_interne FROM tombrafoot_grid WHERE status_id = 3 ORDER BY 1");
    ASSERT_FALSE(waiting.empty());
    for (const auto& draw : results.column("SELECT DISTINCT numtir_interne FROM res_foot_pari")) {
        // Both sides were read through column, so the draw numbers are compared as text.
        EXPECT_EQ(std::count(waiting.begin(), waiting.end(), draw), 0) << "results of a waiting draw: " << draw;
    }
}

TEST_F(DatabaseFilesTest, ConditionalFetch_AnswersNotModifiedOnlyToTheCurrentTag) {
    for (const std::string& path : {kOfferPath, kResultsPath}) {
        SCOPED_TRACE(path);
        const HttpResponse first = fetch(path);
        ASSERT_EQ(first.statusCode, 200);
        EXPECT_EQ(first.header("Content-Type"), "application/zip");
        const auto etag = first.header("ETag");
        // Fatal, because the tag is dereferenced for the next request.
        ASSERT_TRUE(etag.has_value());
        EXPECT_FALSE(first.body.empty());

        const HttpResponse unchanged = fetch(path, *etag);
        EXPECT_EQ(unchanged.statusCode, 304);
        EXPECT_TRUE(unchanged.body.empty());
        // The 304 must repeat the tag, so that a client can tell which file it was told to keep.
        EXPECT_EQ(unchanged.header("ETag"), etag);

        // The inner quotes belong to the value, as an HTTP entity tag is written between quotes.
        const HttpResponse otherTag = fetch(path, std::string("\"not-the-tag\""));
        EXPECT_EQ(otherTag.statusCode, 200);
        // The same bytes a second time: serving the archive again must not change it while its
        // data stays the same.
        EXPECT_EQ(otherTag.body, first.body);
    }
}

TEST_F(DatabaseFilesTest, Generation_IsRepeatableForASeed_AndChangesWithTheData) {
    // A missing header becomes an empty string, so the lambda can hand back a plain string for the
    // comparisons.
    const auto tagOf = [this](const BackendProcess& backend) { return fetch(backend, kOfferPath).header("ETag").value_or(""); };
    const std::string tag = tagOf(*s_backend);

    // A separate process with the same seed and clock, so equal tags show that generation depends
    // on neither the process nor the moment it ran.
    const auto sameSeed = startBackend("20260101");
    EXPECT_EQ(tagOf(*sameSeed), tag);
    const auto otherSeed = startBackend("7");
    EXPECT_NE(tagOf(*otherSeed), tag);

    // A data change on the running backend: the old tag now fetches the new file.
    ASSERT_EQ(fetch(*sameSeed, "_test/databases/next", std::nullopt, platform::HttpMethod::post).statusCode, 204);
    // The tag came from the shared backend, but the check above showed that this one served the
    // same tag. It is therefore this backend's own old tag that must no longer give a 304.
    const HttpResponse changed = fetch(*sameSeed, kOfferPath, tag);
    EXPECT_EQ(changed.statusCode, 200);
    EXPECT_NE(changed.header("ETag"), tag);
    EXPECT_FALSE(changed.body.empty());

    // Kept-alive connections would hold up the extra backends' shutdown.
    m_transport.reset();
}

TEST_F(DatabaseFilesTest, ResultsRounds_FollowTheBackendsClock_UpToTheLastRound) {
    // A round lasts 100 seconds here. The clock is only moved by the route, so the test passes
    // through totals of 99, 100, 200 and 1200 seconds without waiting for them.
    const BackendProcess backend({"--fixed-time", std::to_string(kFixedTime), "--db-profile", "small",
                                  "--results-round-seconds", "100"});
    const auto tag = [&] { return fetch(backend, kResultsPath).header("ETag").value_or(""); };
    const auto advance = [&](int seconds) {
        return fetch(backend, "_test/clock/advance?seconds=" + std::to_string(seconds), std::nullopt, platform::HttpMethod::post)
            .statusCode;
    };
    const std::string first = tag();
    // One second short of a round, which together with the single second added next pins the
    // change to exactly 100.
    ASSERT_EQ(advance(99), 200);
    EXPECT_EQ(tag(), first) << "not yet a round later";
    ASSERT_EQ(advance(1), 200);
    const std::string second = tag();
    EXPECT_NE(second, first) << "the offer's own events settled";
    ASSERT_EQ(advance(100), 200);
    const std::string third = tag();
    EXPECT_NE(third, second) << "the rest settled, scores corrected";
    // Ten more round lengths at once: the tag must stay that of the third state.
    ASSERT_EQ(advance(1000), 200);
    EXPECT_EQ(tag(), third) << "no round after the last";
    // Without the switch the results stay until the test route moves them.
    const BackendProcess still({"--fixed-time", std::to_string(kFixedTime), "--db-profile", "small"});
    // The same jump of 1000 seconds on a backend started without the round length must leave the
    // results' tag as it was.
    const std::string kept = fetch(still, kResultsPath).header("ETag").value_or("");
    ASSERT_EQ(fetch(still, "_test/clock/advance?seconds=1000", std::nullopt, platform::HttpMethod::post).statusCode, 200);
    EXPECT_EQ(fetch(still, kResultsPath).header("ETag").value_or(""), kept);
}

TEST_F(DatabaseFilesTest, PoolGridRoute_SettlesAnOpenDrawInTheResultsWhileTheOfferKeepsIt) {
    const auto backend = startBackend("20260101");
    const auto post = [&](const std::string& query) {
        return fetch(*backend, "_test/databases/pool-grid?" + query, std::nullopt, platform::HttpMethod::post).statusCode;
    };
    // Gives each download a name of its own, since the test compares files fetched before and
    // after the settlements.
    const auto saved = [&](const std::string& path, const std::string& entry, const std::string& name) {
        const auto file = download(*backend, path, entry);
        std::filesystem::rename(file, m_folder / name);
        return m_folder / name;
    };
    const auto offerFile = saved(kOfferPath, "sznt_mobile_offre.sqlite", "offer.sqlite");
    const auto openDraws = Database(offerFile).column("SELECT numtir_interne FROM tombrafoot_grid WHERE status_id = 1 ORDER BY 1");
    // The two cases below settle draws 0 and 1, so two open ones are needed; fatal because they
    // are read by index.
    ASSERT_GE(openDraws.size(), 2u);
    const auto statusIn = [&](const std::filesystem::path& results, const std::string& draw) {
        return Database(results).column("SELECT status_ref FROM res_foot WHERE numtir_interne = " + draw);
    };
    // No row at all, and not a row with an empty status: the draw must be unknown to the results
    // before the route settles it.
    EXPECT_TRUE(statusIn(saved(kResultsPath, "sznt_mobile_res.sqlite", "before.sqlite"), openDraws[0]).empty());

    // The word the route takes, the draw it settles, and the status_ref expected in the results
    // afterwards.
    struct Case {
        const char* status;
        std::string draw;
        std::string statusRef;
    };
    for (const Case& c : {Case{"resulted", openDraws[0], "1"}, Case{"cancelled", openDraws[1], "7"}}) {
        SCOPED_TRACE(c.status);
        ASSERT_EQ(post("draw=" + c.draw + "&status=" + c.status), 204);
        const auto results = saved(kResultsPath, "sznt_mobile_res.sqlite", std::string(c.status) + ".sqlite");
        EXPECT_EQ(statusIn(results, c.draw), std::vector<std::string>{c.statusRef});
        EXPECT_GT(Database(results).integer("SELECT count(*) FROM res_foot_pari WHERE numtir_interne = " + c.draw +
                                            " AND result IS NOT NULL"),
                  0);
        // A match played has its score, and a paid draw its ranks.
        EXPECT_EQ(Database(results).integer("SELECT count(*) FROM res_foot_pari WHERE numtir_interne = " + c.draw +
                                            " AND result <> 'A' AND COALESCE(score, '') = ''"),
                  0);
        // The SQL comparison itself gives 1 or 0. The resulted draw must have a text in
        // pronostics, the cancelled one an empty or NULL value.
        EXPECT_EQ(Database(results).column("SELECT COALESCE(pronostics, '') <> '' FROM res_foot WHERE numtir_interne = " + c.draw),
                  std::vector<std::string>{c.statusRef == "1" ? "1" : "0"});
    }
    // The first settlement stays through the second, and the offer is the same file.
    EXPECT_EQ(statusIn(m_folder / "cancelled.sqlite", openDraws[0]), std::vector<std::string>{"1"});
    // Compares the whole files byte by byte, which would also reveal a change that no query here
    // looks at.
    EXPECT_EQ(quorva::test::readTextFile(saved(kOfferPath, "sznt_mobile_offre.sqlite", "offer-after.sqlite")),
              quorva::test::readTextFile(offerFile));

    for (const std::string& refused : {std::string("draw=1&status=resulted"), "draw=" + openDraws[0] + "&status=open",
                                       std::string("draw=12x&status=cancelled"), std::string("status=cancelled")}) {
        SCOPED_TRACE(refused);
        // Only the well-formed request for a draw that is not there gets 404. An unknown status, a
        // draw that is not a number and a missing draw are malformed and get 400.
        EXPECT_EQ(post(refused), refused.rfind("draw=1&", 0) == 0 ? 404 : 400);
    }
    m_transport.reset();
}

TEST_F(DatabaseFilesTest, BadAnswers_ServeArchivesThatCannotBeInstalled_UnderANewTag) {
    // The delay of 400 milliseconds is set from the start, but it matters only once the answer is
    // switched to slow below.
    const auto backend = std::make_unique<BackendProcess>(std::vector<std::string>{
        "--fixed-time", std::to_string(kFixedTime), "--db-profile", "small", "--db-slow-ms", "400"});
    const HttpResponse good = fetch(*backend, kOfferPath);
    ASSERT_EQ(good.statusCode, 200);
    const auto goodTag = good.header("ETag");
    std::string goodDatabase;
    {
        quorva::test::TemporaryDirectory folder;
        std::ofstream(folder / "archive.zip", std::ios::binary) << good.body;
        const auto extracted = platform::ZipExtractor().extract(folder / "archive.zip", folder / "out");
        ASSERT_TRUE(extracted.isSuccess());
        goodDatabase = quorva::test::readTextFile(extracted.value().front());
    }

    const auto setAnswer = [&](const std::string& answer) {
        ASSERT_EQ(fetch(*backend, "_test/databases/answer?answer=" + answer, std::nullopt, platform::HttpMethod::post).statusCode, 204);
    };
    struct Case {
        // The name the route takes, and whether the extractor itself must refuse the archive. With
        // not-sqlite the zip is sound and only the file inside is not a database.
        const char* answer;
        bool extractionError;
    };
    const std::vector<Case> cases{{"corrupt", true}, {"truncated", true}, {"not-sqlite", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        setAnswer(c.answer);
        // The client holds the good file's tag: a bad file must still reach it.
        const HttpResponse bad = fetch(*backend, kOfferPath, goodTag);
        ASSERT_EQ(bad.statusCode, 200);
        EXPECT_NE(bad.header("ETag"), goodTag);
        EXPECT_NE(bad.body, good.body);

        // A new folder for each case, so that nothing unpacked from an earlier answer can be
        // mistaken for this one's.
        quorva::test::TemporaryDirectory folder;
        std::ofstream(folder / "archive.zip", std::ios::binary) << bad.body;
        const auto extracted = platform::ZipExtractor().extract(folder / "archive.zip", folder / "out");
        if (c.extractionError) {
            ASSERT_TRUE(extracted.isFailure());
            // Either kind will do, since damage may be noticed when the archive is opened or only
            // while its entries are read.
            EXPECT_TRUE(extracted.error().kind == platform::ZipError::Kind::corruptArchive ||
                        extracted.error().kind == platform::ZipError::Kind::cannotOpenArchive)
                << extracted.error().message;
        } else {
            ASSERT_TRUE(extracted.isSuccess());
            ASSERT_EQ(extracted.value().size(), 1u);
            EXPECT_EQ(extracted.value().front().filename(), "sznt_mobile_offre.sqlite");
            // A SQLite database starts with this text. Searching backwards from position 0 gives 0
            // only when the file begins with it, so any other value means that it does not.
            EXPECT_NE(quorva::test::readTextFile(extracted.value().front()).rfind("SQLite format 3", 0), 0u);
        }
    }

    // Slow: the good archive, after the delay; a client with a shorter patience times out.
    setAnswer("slow");
    // Built by hand because fetch sets a timeout of 30 seconds and turns a failed transfer into an
    // exception, while here the error code is what is checked.
    HttpRequest impatient;
    impatient.url = backend->url() + "/" + kOfferPath;
    // Well below the 400 milliseconds the backend waits, so the client must give up first.
    impatient.timeout = std::chrono::milliseconds(100);
    std::optional<platform::HttpResult> timedOut;
    m_transport->send(impatient, m_queue, [&](platform::HttpResult r) { timedOut = std::move(r); });
    ASSERT_TRUE(m_queue->runUntil([&] { return timedOut.has_value(); }));
    ASSERT_TRUE(timedOut->isFailure());
    EXPECT_EQ(timedOut->error().code, platform::HttpErrorCode::timedOut);
    const HttpResponse slow = fetch(*backend, kOfferPath);
    EXPECT_EQ(slow.statusCode, 200);
    // The slow answer is the good archive under its old tag: only the time it takes has changed.
    EXPECT_EQ(slow.header("ETag"), goodTag);

    setAnswer("ok");
    // Back to normal, the tag from the start of the test is current again, so no file is sent.
    EXPECT_EQ(fetch(*backend, kOfferPath, goodTag).statusCode, 304);
    // The backend is a local and is destroyed before the fixture's members, so the transport and
    // its open connections must go first.
    m_transport.reset();
}

// A long run: whenever the backend's clock has got to, every grid type has a draw open to play,
// one closed and waiting for its results, and a resulted one; the draw open before has closed and
// waits, and the one that waited is resulted.
TEST_F(DatabaseFilesTest, PoolDraws_FollowTheBackendsClock_EveryTypeOpenWaitingAndResultedAtAnyHour) {
    const auto backend = startBackend("20260101");
    const auto saved = [&](const std::string& path, const std::string& entry, const std::string& name) {
        const auto file = download(*backend, path, entry);
        std::filesystem::rename(file, m_folder / name);
        return m_folder / name;
    };
    // type -> draw, for the draws of one state.
    using Draws = std::map<std::string, std::string>;
    // Each row reads type|draw and is split at the first bar: "2|345" is stored as draw 345 of
    // type 2. A second draw of the same type is reported as a failure, as the map can hold only
    // one.
    const auto byType = [](const Database& database, const std::string& sql) {
        Draws draws;
        for (const auto& row : database.column(sql)) {
            const auto bar = row.find('|');
            EXPECT_EQ(draws.count(row.substr(0, bar)), 0u) << "one draw of each type in the state: " << row;
            draws[row.substr(0, bar)] = row.substr(bar + 1);
        }
        return draws;
    };
    const Database types(saved(kOfferPath, "sznt_mobile_offre.sqlite", "types.sqlite"));
    const auto typeIds = types.column("SELECT type_id FROM tombrafoot_type ORDER BY 1");
    // Guards the loop over the types below: with an empty list it would check nothing.
    ASSERT_EQ(typeIds.size(), 3u);

    // The draws found in the previous turn, kept to see what became of them an hour later.
    Draws open, waiting;
    std::int64_t moved = 0;
    // Hours since the start, not steps. The route adds to the clock, so the part already moved is
    // subtracted: the advances are 0, 3600, 14400 and 75600 seconds.
    for (const std::int64_t hours : {0, 1, 5, 26}) {
        SCOPED_TRACE(std::to_string(hours) + " h on");
        ASSERT_EQ(fetch(*backend, "_test/clock/advance?seconds=" + std::to_string(hours * 3600 - moved), std::nullopt,
                        platform::HttpMethod::post)
                      .statusCode,
                  200);
        moved = hours * 3600;
        const std::string now = std::to_string(kFixedTime + moved);
        const std::string tag = std::to_string(hours);
        const Database offer(saved(kOfferPath, "sznt_mobile_offre.sqlite", "offer-" + tag + ".sqlite"));
        const Database results(saved(kResultsPath, "sznt_mobile_res.sqlite", "results-" + tag + ".sqlite"));
        // As the app asks for each state.
        const Draws nowOpen = byType(offer, "SELECT type_id || '|' || numtir_interne FROM tombrafoot_grid WHERE status_id = 1 AND end_date > " + now);
        const Draws nowWaiting = byType(offer, "SELECT type_id || '|' || numtir_interne FROM tombrafoot_grid WHERE status_id = 3 AND end_date <= " + now);
        // The inner max is taken over all draws of the type, completed or not. If the latest of
        // them is unfinished or lies after now, the type is absent from the map and the resulted
        // check below fails.
        const Draws newestResulted = byType(
            results, "SELECT tombrafoot_type_id || '|' || numtir_interne FROM res_foot r WHERE completed = 1 AND fin_ts <= " + now +
                         " AND fin_ts = (SELECT max(fin_ts) FROM res_foot s WHERE s.tombrafoot_type_id = r.tombrafoot_type_id)");
        // The query for open draws filters by end date as well, so it would silently pass over a
        // draw that has closed but kept status 1; this counts those.
        EXPECT_EQ(offer.integer("SELECT count(*) FROM tombrafoot_grid WHERE status_id = 1 AND end_date <= " + now), 0)
            << "a closed draw still on sale";
        for (const auto& type : typeIds) {
            SCOPED_TRACE("type " + type);
            // Fatal, because the maps are read with at() below, which throws for a missing type.
            ASSERT_EQ(nowOpen.count(type), 1u) << "open";
            ASSERT_EQ(nowWaiting.count(type), 1u) << "waiting";
            ASSERT_EQ(newestResulted.count(type), 1u) << "resulted";
            EXPECT_EQ(offer.integer("SELECT count(*) FROM tombrafoot_event e JOIN tombrafoot_grid g USING (numtir_interne) "
                                    "WHERE g.numtir_interne = " + nowOpen.at(type) + " AND e.event_date < g.end_date"),
                      0)
                << "the open draw's matches start after it closes";
            EXPECT_GT(results.integer("SELECT count(*) FROM res_foot_pari WHERE numtir_interne = " + newestResulted.at(type) +
                                      " AND result IS NOT NULL"),
                      0);
            // Only the step from 0 to 1 hour is compared with the turn before. In the first turn
            // the kept maps are still empty, and the later steps are 4 and 21 hours long.
            if (hours == 1) {
                EXPECT_EQ(nowWaiting.at(type), open.at(type)) << "the draw open an hour ago has closed";
                EXPECT_EQ(newestResulted.at(type), waiting.at(type)) << "the draw that waited is resulted";
            }
        }
        // Replaced only after every type has been compared, since the checks above need the
        // previous turn's draws.
        open = nowOpen;
        waiting = nowWaiting;
    }
    m_transport.reset();
}

}  // namespace
