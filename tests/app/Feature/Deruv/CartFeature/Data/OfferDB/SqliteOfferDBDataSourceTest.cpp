/*
 * Tests the reading of outcomes, markets and events from the SQLite offer by their ids. A small
 * set of rows, some with NULL columns or a missing competition, is inserted into the fixture's
 * database, then queried through the data source and compared with whole models. Ids that match
 * nothing are left out of a successful result, while a missing table or database must come back as
 * an error. Callers depend on that difference to tell a withdrawn bet from a failed read.
 */
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva {
namespace {

using test::OfferFixture;

// Seconds from the default date, the unit in which the rows store their times.
platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

// Market 1001 was renumbered (its outcome 2 is now 3); event 102's competition is missing;
// 101 has a NULL start and stat id.
constexpr const char* kRows = R"sql(
INSERT INTO comp VALUES (10, 'Ligue', 1, 1, 'fr');
INSERT INTO offer_1n2 VALUES
  (100, 10, 1800000000, 1800003600, 1, 'A - B', 2, 7, 0, NULL),
  (101, 10, NULL, NULL, 1, NULL, 1, NULL, 0, NULL),
  (102, 99, 1800000000, 1800007200, 1, 'C - D', 1, 3, 0, NULL);
INSERT INTO market VALUES
  (1000, 100, 'Résultat', '0', 3, 9, 1, 1, 0, 1, 2, '01000000'),
  (1001, 100, NULL, NULL, 2, 4, 2, 0, 1, 0, 1, NULL),
  (1010, 101, 'Vainqueur', NULL, 2, 1, 1, 0, 0, 0, 2, '11111111');
INSERT INTO buttons VALUES
  (1000, 1, '1', 1.5, 2, 1, 3, 'Team A', 1, NULL), (1000, 2, 'N', 3.2, 2, 0, 0, NULL, 2, NULL),
  (1000, 3, '2', 4.1, 1, 2, 0, 'Team B', 3, NULL),
  (1001, 1, NULL, NULL, 2, 9, 0, NULL, 1, NULL), (1001, 3, 'X', 2.0, 2, 9, 0, NULL, 2, NULL),
  (1010, 1, 'A', 1.1, 2, 1, 0, NULL, 1, NULL);
)sql";

class SqliteOfferDBDataSourceTest : public ::testing::Test {
protected:
    // The source is built before the rows are inserted and must still find them, so it has to
    // query at the time of each call.
    SqliteOfferDBDataSourceTest() : m_source(m_fixture.manager()) { m_fixture.exec(kRows); }

    // The tests don't rely on the order in which the database returns rows, so results are sorted
    // by key before being compared by index.
    template <typename T, typename Key>
    static std::vector<T> sorted(std::vector<T> rows, Key key) {
        std::sort(rows.begin(), rows.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
        return rows;
    }

    // Declared before the source, which is built from this fixture's manager.
    OfferFixture m_fixture;
    SqliteOfferDBDataSource m_source;
};

TEST_F(SqliteOfferDBDataSourceTest, Buttons_FindsOutcomesByIdentifier) {
    struct Case {
        const char* name;
        std::vector<std::string> identifiers;
        std::vector<std::string> expected;
    };
    // Identifiers are compared as text in the form market_position. "01000_1" therefore finds
    // nothing although its number equals 1000, and "1001_2" finds nothing because that outcome now
    // has position 3. An identifier holding SQL is only a text that matches no row, so the table
    // is still there afterwards.
    const std::vector<Case> cases{
        {"Empty", {}, {}},
        {"SeveralMarkets", {"1000_2", "1010_1", "1000_1"}, {"1000_1", "1000_2", "1010_1"}},
        {"WithdrawnMarket", {"1000_1", "1099_1"}, {"1000_1"}},
        {"RenumberedPosition_OnlyNewIdentifier", {"1001_2", "1001_3"}, {"1001_3"}},
        {"MalformedTexts_MatchNothing", {"x", "1000", "_1", "01000_1", "1000_1'); DROP TABLE buttons; --"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = m_source.buttons(c.identifiers);
        ASSERT_TRUE(result.isSuccess());
        std::vector<std::string> found;
        for (const auto& button : result.value()) found.push_back(button.buttonId);
        // Sorted as texts, the order in which the expected lists are written.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(SqliteOfferDBDataSourceTest, Buttons_MapsEveryColumn) {
    const auto result = m_source.buttons({"1000_1", "1001_1"});
    ASSERT_TRUE(result.isSuccess());
    const auto rows = sorted(result.value(), [](const ButtonDataModel& b) { return b.buttonId; });
    ASSERT_EQ(rows.size(), 2u);
    // The model's order differs from the table's: the fifth to seventh columns 2, 1, 3 are read
    // back as 3, 2, 1 after the position. The two rows use different numbers, so swapped columns
    // would show.
    EXPECT_EQ(rows[0], (ButtonDataModel{1000, "1", 1.5, 1, 3, 2, 1, "Team A", "1000_1"}));
    // NULL label and team read as empty texts, NULL odds as 0.
    EXPECT_EQ(rows[1], (ButtonDataModel{1001, "", 0.0, 1, 0, 2, 9, "", "1001_1"}));
}

TEST_F(SqliteOfferDBDataSourceTest, Markets_MapsEveryColumn) {
    // Market 4242 doesn't exist and is simply absent from the result, without an error.
    const auto result = m_source.markets({1001, 1000, 4242});
    ASSERT_TRUE(result.isSuccess());
    const auto rows = sorted(result.value(), [](const MarketDataModel& m) { return m.marketId; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (MarketDataModel{100, "Résultat", "0", 1, 2, 1000, 9, "01000000", 0, true}));
    // NULL texts become empty ones, and the last field is false here but true for market 1000, so
    // both values of the flag are covered.
    EXPECT_EQ(rows[1], (MarketDataModel{100, "", "", 2, 1, 1001, 4, "", 1, false}));
    EXPECT_TRUE(m_source.markets({}).value().empty());
}

TEST_F(SqliteOfferDBDataSourceTest, Offers1N2_MapsEventsWithTheirSport) {
    // Event 102 has no competition row, yet must still be returned; a join that dropped it would
    // leave two rows.
    const auto result = m_source.offers1N2({102, 101, 100});
    ASSERT_TRUE(result.isSuccess());
    const auto rows = sorted(result.value(), [](const Offer1N2DataModel& o) { return o.eventId; });
    ASSERT_EQ(rows.size(), 3u);
    // The final 1 is the sport, taken from competition 10 and not from the event's own row.
    EXPECT_EQ(rows[0], (Offer1N2DataModel{100, at(1800000000), at(1800003600), 10, "A - B", 1, 7}));
    // NULL start: none; NULL end: 1970; NULL stat id: a present 0.
    EXPECT_EQ(rows[1], (Offer1N2DataModel{101, std::nullopt, at(0), 10, "", 1, 0}));
    // Missing competition: sport 0.
    EXPECT_EQ(rows[2], (Offer1N2DataModel{102, at(1800000000), at(1800007200), 99, "C - D", 0, 3}));
    EXPECT_TRUE(m_source.offers1N2({}).value().empty());
}

TEST_F(SqliteOfferDBDataSourceTest, Failures_AreErrorsNotEmptyLists) {
    // The error carries SQLite's own message, so each check also shows which table the query went
    // to.
    m_fixture.exec("DROP TABLE buttons; DROP TABLE market; DROP TABLE offer_1n2;");
    EXPECT_EQ(m_source.buttons({"1000_1"}).error(), DBError::query("no such table: buttons"));
    EXPECT_EQ(m_source.markets({1000}).error(), DBError::query("no such table: market"));
    EXPECT_EQ(m_source.offers1N2({100}).error(), DBError::query("no such table: offer_1n2"));

    // A manager that gets no database path. Even an empty id list is then an access error, whereas
    // with an open database it gives an empty success, so the database is checked before the list.
    SqliteDbManager noContainer([] { return std::optional<std::string>(); });
    SqliteOfferDBDataSource absent(noContainer);
    EXPECT_EQ(absent.buttons({}).error(), DBError::access());
    EXPECT_EQ(absent.markets({}).error(), DBError::access());
    EXPECT_EQ(absent.offers1N2({}).error(), DBError::access());
}

}  // namespace
}  // namespace quorva
