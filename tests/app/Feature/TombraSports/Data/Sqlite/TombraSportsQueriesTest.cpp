/*
 * Fills a fixture's offer and results databases with hand-written rows, then reads them through
 * the two data sources and compares the models that come back. The rows sit exactly on or just
 * beside the limits that matter: a grid ending at the given now, or one at the first or last
 * instant of a local day. The results tests build on the offer tests' fixture, so both databases
 * are populated there. Tests that drop tables do so after their successful reads, because what
 * follows in the same test sees the damaged database.
 */
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Utils/Helpers/DateExtensions.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::OfferFixture;
using Ids = std::vector<std::int64_t>;

// Passed to the queries as their now, so the device clock plays no part. The offer rows are
// written around it: 1800000100 is 100 seconds later, and 1799990000 is 10000 seconds earlier.
constexpr std::int64_t kNow = 1'800'000'000;

// Takes fractional seconds since the epoch, and the cast is needed because a floating duration
// does not convert implicitly to the clock's own ticks.
platform::Date at(double seconds) {
    return platform::Date{} +
           std::chrono::duration_cast<platform::Date::duration>(std::chrono::duration<double>(seconds));
}
// The way back from at(), keeping the fraction so that ends can be shifted by a millisecond.
double seconds(platform::Date date) { return std::chrono::duration<double>(date.time_since_epoch()).count(); }

// Grid 1 (draw 501) is open and ends after now; 2 (502) is open but ends exactly now; 3 (503)
// waits for results and ends now; 4 (504) has no match. In draw 501 the second match has no
// outcome row and NULL date and handicap.
constexpr const char* kOfferRows = R"sql(
INSERT INTO tombrafoot_type VALUES (7, 2, 1, 70, 'Loto 2', '1,N,2', 700, 'loto2', 50, NULL, 2),
  (8, 3, 1, 80, 'Loto 3', '1,,2', 800, NULL, 20, 1, NULL);
INSERT INTO tombrafoot_grid VALUES
  (1, 7, 11, 101, 1800000100, '1000', 2, 1, 501, 9, 3),
  (2, 7, 11, 102, 1800000000, NULL, 1, 1, 502, 9, NULL),
  (3, 8, 12, 103, 1800000000, NULL, 3, 3, 503, 9, 4),
  (4, 8, 12, 104, 1799990000, NULL, 4, 3, 504, 9, 4);
INSERT INTO tombrafoot_event VALUES
  (60, 501, 900, 9000, 1, 'A', 'B', 0, 1800000050, -1),
  (61, 501, 901, 9001, 2, 'C', NULL, 5, NULL, NULL);
INSERT INTO tombrafoot_outcome VALUES (60, 2, 'N', 30), (60, 1, '1', 50), (60, 3, '2', NULL);
)sql";

class TombraSportsQueriesTest : public ::testing::Test {
protected:
    TombraSportsQueriesTest() : m_offer(m_fixture.manager()), m_results(m_fixture.manager()) {
        m_fixture.exec(kOfferRows);
    }

    // Keeps the order the query gave, so one comparison checks both which grids were selected and
    // how they were sorted.
    static Ids numtirs(const std::vector<TombraSportsGridDataModel>& grids) {
        Ids ids;
        for (const auto& grid : grids) ids.push_back(grid.numtirInterne);
        return ids;
    }

    // Has to stay declared before the two data sources: members are initialised in declaration
    // order, and both take their manager from it.
    OfferFixture m_fixture;
    TombraSportsOfferDataSource m_offer;
    TombraSportsResultDataSource m_results;
};

// An open grid must have status 1 and end strictly after now, so 501 is listed and 502, ending at
// now, is not. A pending one has status 3, and there an end equal to now counts: 503 ends at now,
// 504 earlier. Grid 502 therefore falls in neither list.
TEST_F(TombraSportsQueriesTest, GetOfferGrids_ByStatusAroundNow) {
    const auto open = m_offer.getOfferGrids(TombraSportsOfferGridStatus::open, at(kNow));
    ASSERT_TRUE(open.isSuccess());
    EXPECT_EQ(numtirs(open.value()), (Ids{501}));
    const auto pending = m_offer.getOfferGrids(TombraSportsOfferGridStatus::pending, at(kNow));
    ASSERT_TRUE(pending.isSuccess());
    // By the grids' sort order; the grid without a match is listed too.
    EXPECT_EQ(numtirs(pending.value()), (Ids{503, 504}));

    // Grid 501 field by field. Its type is joined in, with '1,N,2' cut into three labels and the
    // NULL second-to-last limit read as 0.
    const auto& grid = open.value()[0];
    EXPECT_EQ(grid.id, 1);
    EXPECT_EQ(grid.type, (TombraSportsTypeDataModel{7, 2, 1, 70, "Loto 2", {"1", "N", "2"}, 700, "loto2", 50, 0, 2}));
    EXPECT_EQ(grid.pariTypeId, 11);
    EXPECT_EQ(grid.gridNumber, 101);
    EXPECT_EQ(grid.validityDate, at(1800000100));
    EXPECT_EQ(grid.pactole, "1000");
    EXPECT_EQ(grid.sortOrder, 2);
    EXPECT_EQ(grid.statusId, 1);
    EXPECT_EQ(grid.gameId, 9);
    EXPECT_EQ(grid.poolId, 3);
    // The list leaves the matches absent, which differs from an empty list; getOpenGrid is the
    // call that loads them.
    EXPECT_FALSE(grid.events);
    EXPECT_FALSE(grid.statusRef);
    // An empty piece between two commas is a label; NULL limits and texts read as 0 and empty.
    const auto& other = pending.value()[0].type;
    EXPECT_EQ(other.outcomeLabels, (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(other.maxDouble, 1);
    EXPECT_EQ(other.maxTriple, 0);
    EXPECT_EQ(other.deeplink, "");
}

// Reads one grid with its matches, and each match with its outcomes. Match 61 has no outcome row,
// and must still be listed without gaining an outcome made of NULL columns.
TEST_F(TombraSportsQueriesTest, GetOpenGrid_MatchesWithTheirOutcomes_NoPhantomOutcome) {
    const auto result = m_offer.getOpenGrid(501);
    ASSERT_TRUE(result.isSuccess());
    ASSERT_TRUE(result.value().events);
    const auto& events = *result.value().events;
    ASSERT_EQ(events.size(), 2u);
    TombraSportsEventDataModel first{60, 900, 9000, 1, "A", "B", 0, at(1800000050), -1, {}, std::nullopt};
    // The rows were inserted as 2, 1, 3 and come back by number, and the NULL in the third one's
    // last column reads as 0.
    first.outcomes = {{1, "1", 50}, {2, "N", 30}, {3, "2", 0}};
    EXPECT_EQ(events[0], first);
    // No outcome row: no outcome at all; NULL date absent, NULL handicap a present 0.
    EXPECT_EQ(events[1], (TombraSportsEventDataModel{61, 901, 9001, 2, "C", "", 5, std::nullopt, 0, {}, std::nullopt}));

    // Grid 504 has a row but no match, and gives the same error as 999, which has no row at all,
    // although the pending list does show 504.
    EXPECT_EQ(m_offer.getOpenGrid(504).error(), DBError::elementNotFound());
    EXPECT_EQ(m_offer.getOpenGrid(999).error(), DBError::elementNotFound());
}

TEST_F(TombraSportsQueriesTest, GetGridStatusInOffer_StatusAndEnd) {
    EXPECT_EQ(m_offer.getGridStatusInOffer(503), (std::pair<std::int64_t, platform::Date>{3, at(kNow)}));
    EXPECT_EQ(m_offer.getGridStatusInOffer(999), std::nullopt);
    // With the table gone, the status read folds the failure into the same empty answer as an
    // unknown grid, while the list reports the database's message. A caller of the status read
    // cannot tell the two apart.
    m_fixture.exec("DROP TABLE tombrafoot_grid;");
    EXPECT_EQ(m_offer.getGridStatusInOffer(503), std::nullopt);
    EXPECT_EQ(m_offer.getOfferGrids(TombraSportsOfferGridStatus::open, at(kNow)).error(),
              DBError::query("no such table: tombrafoot_grid"));
}

// The base constructor runs first and fills the offer database; this one then fills the results
// database, which has its own tombrafoot_type table, with nine columns instead of eleven.
class TombraSportsResultsTest : public TombraSportsQueriesTest {
protected:
    TombraSportsResultsTest() {
        // A local day D, and grids at its first and last instants and just outside it.
        m_day = *DateExtensions::setting(at(kNow), 12, 0, 0, 0);
        // Both limits come from the local calendar helpers, so the rows fit the day in whatever
        // time zone the test runs.
        const double start = seconds(*DateExtensions::startOfDay(m_day));
        const double end = seconds(*DateExtensions::endOfDay(m_day));
        // std::to_string writes six decimals for a double, so the shifts of 0.001 and 0.002
        // seconds survive in the SQL text.
        const auto number = [](double value) { return std::to_string(value); };
        // Grids 601 and 602 end on the day's two limits, 603 just before and 604 just after. Grid
        // 605 ends inside the day but names type 42, which has no row. Only 602 is not completed.
        // The matches of 601 are inserted as 2, 1, 3 so that their order has to come from the
        // query, and 602 has none.
        m_fixture.execResults(
            "INSERT INTO tombrafoot_type VALUES (7, 2, 1, 70, 'Loto 2', '1,N,2', 700, 'loto2', 50),"
            " (8, 3, 2, 80, NULL, NULL, 800, NULL, 20), (9, 4, 1, 90, 'Loto 4', 'A,B', 900, 'loto4', 10);"
            "INSERT INTO res_foot VALUES"
            " (1, 11, 101, " + number(start) + ", '  ', 601, 9, 1, 1800100000, '3,x,12', '150.5,2,abc', '1,2', 1, 7),"
            " (2, 11, 102, " + number(end) + ", NULL, 602, 9, 7, NULL, NULL, '', NULL, 0, 8),"
            " (3, 12, 103, " + number(start - 0.001) + ", '500', 603, 9, 1, NULL, '', NULL, '', 1, 9),"
            " (4, 12, 104, " + number(end + 0.002) + ", '', 604, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
            " (5, 12, 105, " + number(end - 10) + ", '900', 605, 9, 1, NULL, NULL, NULL, NULL, 1, 42);"
            "INSERT INTO res_foot_pari VALUES (601, 2, 902, 9002, 'C', 'D', NULL, NULL, NULL),"
            " (601, 1, 901, 9001, 'A', NULL, 1, '1', NULL), (601, 3, 903, 9003, 'E', 'F', 0, 'A', '0-0'),"
            " (605, 1, 905, 9005, 'G', 'H', 0, 'N', '1-1');"
            "INSERT INTO res_offer_1n2 VALUES (90, '2-1');"
            "INSERT INTO res_market VALUES (12, 90, '2'), (15, 91, 'NR'), (16, 90, NULL);");
    }

    platform::Date m_day{};
};

TEST_F(TombraSportsResultsTest, GetResultedGrids_FiltersAndOrders) {
    // An absent filter is written {}, which is not the same as Ids{}, a filter that is present but
    // empty.
    struct Case {
        const char* name;
        std::optional<platform::Date> start;
        std::optional<platform::Date> end;
        std::optional<bool> jackpot;
        std::optional<Ids> types;
        Ids expected;
    };
    // The date condition needs both ends, and noon to noon is widened to the whole local day with
    // both limits included: 601 and 602 stay, 603 and 604 drop out. In the last case the day
    // leaves 602 and 601, and the jackpot then removes 602, whose amount is NULL.
    const std::vector<Case> cases{
        // Newest first; grid 5's type is missing, so it is never listed.
        {"NoFilter", {}, {}, {}, {}, {604, 602, 601, 603}},
        {"OnlyStart_NoDateCondition", m_day, {}, {}, {}, {604, 602, 601, 603}},
        {"SameDay_WholeLocalDay", m_day, m_day, {}, {}, {602, 601}},
        {"JackpotFalse_NoCondition", {}, {}, false, {}, {604, 602, 601, 603}},
        // Blanks count as a jackpot; NULL and the empty text do not.
        {"Jackpot", {}, {}, true, {}, {601, 603}},
        {"EmptyTypes_NoCondition", {}, {}, {}, Ids{}, {604, 602, 601, 603}},
        {"Types", {}, {}, {}, Ids{7, 9}, {604, 601, 603}},
        {"AllTogether", m_day, m_day, true, Ids{7, 8}, {601}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = m_results.getResultedGrids(c.start, c.end, c.jackpot, c.types);
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(numtirs(result.value()), c.expected);
    }
}

TEST_F(TombraSportsResultsTest, GetResultedGrids_MapsTheResultsRow) {
    // Types 7 and 8 leave 604, 602 and 601, newest first, so index 2 is grid 601 and index 1 is
    // grid 602.
    const auto grids = m_results.getResultedGrids({}, {}, {}, Ids{7, 8}).value();
    ASSERT_EQ(grids.size(), 3u);
    const auto& grid = grids[2];
    EXPECT_EQ(grid.numtirInterne, 601);
    EXPECT_EQ(grid.id, 1);
    EXPECT_EQ(grid.gridNumber, 101);
    EXPECT_EQ(grid.statusRef, 1);
    EXPECT_EQ(grid.paymentTs, at(1800100000));
    // Pieces that are not numbers are dropped without an error: '3,x,12' gives 3 and 12, and
    // '150.5,2,abc' gives 150.5 and 2.
    EXPECT_EQ(grid.gagnantes, (Ids{3, 12}));
    EXPECT_EQ(grid.rapports, (std::vector<double>{150.5, 2}));
    EXPECT_EQ(grid.pronostics, (Ids{1, 2}));
    EXPECT_EQ(grid.completed, true);
    EXPECT_FALSE(grid.sortOrder);
    EXPECT_FALSE(grid.events);
    // The two limits stay absent here, whereas a NULL limit in the offer reads as a present 0.
    EXPECT_EQ(grid.type, (TombraSportsTypeDataModel{7, 2, 1, 70, "Loto 2", {"1", "N", "2"}, 700, "loto2", 50, {}, {}}));
    const auto& cancelled = grids[1];
    EXPECT_EQ(cancelled.statusRef, 7);
    EXPECT_EQ(cancelled.paymentTs, std::nullopt);
    EXPECT_EQ(cancelled.gagnantes, Ids{});
    EXPECT_EQ(cancelled.rapports, std::vector<double>{});
    EXPECT_EQ(cancelled.completed, false);
    // NULL labels give one empty label, while NULL or empty number lists give no element, since an
    // empty piece counts as a label but not as a number.
    EXPECT_EQ(cancelled.type.outcomeLabels, std::vector<std::string>{""});
}

TEST_F(TombraSportsResultsTest, GetResultedGrid_MatchesInOrderWithTheirResults) {
    const auto result = m_results.getResultedGrid(601);
    ASSERT_TRUE(result.isSuccess());
    ASSERT_TRUE(result.value().events);
    const auto& events = *result.value().events;
    ASSERT_EQ(events.size(), 3u);
    // The results give the type's labels '1,N,2' numbered from 1, with the last field absent
    // rather than 0.
    const std::vector<TombraSportsOutcomeDataModel> outcomes{{1, "1", {}}, {2, "N", {}}, {3, "2", {}}};
    EXPECT_EQ(events[0], (TombraSportsEventDataModel{1, 901, 9001, 1, "A", "", {}, {}, 1, outcomes,
                                                     TombraSportsMarketResult::outcome("1", "")}));
    // A NULL result means no result yet in the model, while the NULL handicap of the same match
    // reads as a present 0.
    EXPECT_EQ(events[1].result, std::nullopt);
    EXPECT_EQ(events[1].handicap, 0);
    // The stored result 'A' becomes a cancelled match, and its score '0-0' is not kept.
    EXPECT_EQ(events[2].result, TombraSportsMarketResult::canceled());

    // A grid whose type is missing is still built; one without match rows is not found.
    const auto orphan = m_results.getResultedGrid(605);
    ASSERT_TRUE(orphan.isSuccess());
    EXPECT_EQ(orphan.value().type.id, 0);
    EXPECT_EQ(m_results.getResultedGrid(602).error(), DBError::elementNotFound());
}

TEST_F(TombraSportsResultsTest, SmallReads_NumtirsStatusTypesMarketsAndRange) {
    // Returns those of the given numbers that have a results row, so 700 disappears; an empty
    // request succeeds with an empty list.
    EXPECT_EQ(m_results.getResultedGridNumtirs({601, 700, 604}).value(), (Ids{601, 604}));
    EXPECT_EQ(m_results.getResultedGridNumtirs({}).value(), Ids{});
    EXPECT_EQ(m_results.getGridStatusInResults(602), 7);
    EXPECT_EQ(m_results.getGridStatusInResults(700), std::nullopt);

    // Completed grids only (type 8's grid is not), by sport then number of matches.
    const auto types = m_results.getTypes().value();
    // Type 7 is listed once although 601 and 604 both use it, and type 42 of grid 605 adds nothing
    // because it has no row.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].id, 7);
    EXPECT_EQ(types[1].id, 9);

    const auto markets = m_results.getMarketResultsForTombra({12, 15, 16, 99}).value();
    // Markets 12 and 16 share offer 90 and so its score. Market 15 points to offer 91, which has
    // no row, and keeps an empty score. The unknown 99 has no entry in the map.
    EXPECT_EQ(markets, (std::map<std::int64_t, TombraSportsMarketResultDataModel>{
                           {12, {12, "2", "2-1"}}, {15, {15, "NR", ""}}, {16, {16, "", "2-1"}}}));

    const auto range = m_results.getResultedGridsDateRange();
    // EXPECT_DOUBLE_EQ allows four units in the last place, about a microsecond at this size,
    // which covers the rounding to six decimals in the SQL.
    EXPECT_DOUBLE_EQ(range.first, seconds(*DateExtensions::startOfDay(m_day)) - 0.001);
    EXPECT_DOUBLE_EQ(range.second, seconds(*DateExtensions::endOfDay(m_day)) + 0.002);
}

TEST_F(TombraSportsResultsTest, EndsNoDateHolds_LeftOutOfTheListAndTheRange) {
    // Past the clock as a real, as an integer, as text or as bytes: each would read as 1970
    // and, ordered as the database orders them, come first.
    m_fixture.execResults(
        "INSERT INTO res_foot VALUES"
        " (6, 11, 106, 1e300, NULL, 606, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (7, 11, 107, 1e19, NULL, 607, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (8, 11, 108, 9.3e18, NULL, 608, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (9, 11, 109, 9300000000, NULL, 609, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (10, 11, 110, -1e300, NULL, 610, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (11, 11, 111, 'soon', NULL, 611, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (12, 11, 112, x'01', NULL, 612, 9, 1, NULL, NULL, NULL, NULL, 1, 7),"
        " (13, 11, 113, NULL, NULL, 613, 9, 1, NULL, NULL, NULL, NULL, 1, 7);");
    // The added grids all use type 7, which exists, so only their ends can keep 606 to 612 out. A
    // signed 64-bit count of nanoseconds stops near 9.22e9 seconds, and 9300000000 lies just past
    // that.
    const auto grids = m_results.getResultedGrids({}, {}, {}, {});
    ASSERT_TRUE(grids.isSuccess());
    // A grid without an end still reads as 1970, last, as the database orders NULL.
    EXPECT_EQ(numtirs(grids.value()), (Ids{604, 602, 601, 603, 613}));
    EXPECT_EQ(grids.value().back().validityDate, platform::Date{});

    // The range has not moved: neither the unusable ends nor the NULL end of 613, which would read
    // as 0, may become its minimum or maximum.
    const auto range = m_results.getResultedGridsDateRange();
    EXPECT_DOUBLE_EQ(range.first, seconds(*DateExtensions::startOfDay(m_day)) - 0.001);
    EXPECT_DOUBLE_EQ(range.second, seconds(*DateExtensions::endOfDay(m_day)) + 0.002);

    // Only such ends: no range at all, as without results.
    m_fixture.execResults("DELETE FROM res_foot WHERE numtir_interne < 606 OR numtir_interne = 613;");
    EXPECT_EQ(m_results.getResultedGridsDateRange(), (std::pair<double, double>{0, 0}));
    EXPECT_TRUE(m_results.getResultedGrids({}, {}, {}, {}).value().empty());
}

// First no rows, then no tables, then no database. The range answers {0, 0} in all three
// situations, so it never tells a failure from a lack of results; the reads that return a result
// object do carry the error.
TEST_F(TombraSportsResultsTest, EmptyAndFailingResults) {
    m_fixture.execResults("DELETE FROM res_foot;");
    EXPECT_EQ(m_results.getResultedGridsDateRange(), (std::pair<double, double>{0, 0}));
    EXPECT_TRUE(m_results.getResultedGrids({}, {}, {}, {}).value().empty());
    m_fixture.execResults("DROP TABLE res_foot; DROP TABLE res_market;");
    EXPECT_EQ(m_results.getResultedGridsDateRange(), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(m_results.getResultedGrids({}, {}, {}, {}).error(), DBError::query("no such table: res_foot"));
    EXPECT_EQ(m_results.getResultedGrid(601).error(), DBError::query("no such table: res_foot"));
    EXPECT_EQ(m_results.getResultedGridNumtirs({601}).error(), DBError::query("no such table: res_foot"));
    EXPECT_EQ(m_results.getGridStatusInResults(601), std::nullopt);
    EXPECT_EQ(m_results.getTypes().error(), DBError::query("no such table: res_foot"));
    EXPECT_EQ(m_results.getMarketResultsForTombra({12}).error(), DBError::query("no such table: res_market"));

    // The provider gives no path, so there is no database to open, and the reads fail with the
    // access error instead of a query error.
    SqliteDbManager noContainer([] { return std::optional<std::string>(); });
    TombraSportsResultDataSource absent(noContainer);
    EXPECT_EQ(absent.getTypes().error(), DBError::access());
    EXPECT_EQ(absent.getResultedGridsDateRange(), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(TombraSportsOfferDataSource(noContainer).getOpenGrid(1).error(), DBError::access());
}

// One leading plus is accepted, but a second sign after it makes the piece invalid, as in "+-1"
// and "++1". Rejected and empty pieces leave no gap: the 4 is the fourth piece of the text and the
// third value of the list.
TEST(TombraSportsResultsLists, PiecesMayCarryAPlusSign) {
    EXPECT_EQ(TombraSportsResultDataSource::integers("+3,-2,+-1,4,,x"), (std::vector<std::int64_t>{3, -2, 4}));
    EXPECT_EQ(TombraSportsResultDataSource::decimals("+1.5,2,-0.25,++1,x"), (std::vector<double>{1.5, 2.0, -0.25}));
}

}  // namespace
}  // namespace quorva
