/*
 * Runs the queries for favourite events, market groups, statistics widgets and live widgets
 * against a small SQLite database filled from kRows. The fixture puts one data source of each kind
 * on the same manager, so rows or dropped tables changed through the fixture are seen by all four.
 * Expected lists are mostly compared whole, which checks filtering, order and the replacement of
 * NULL labels together. The last test removes tables, then the database path itself, to tell a
 * failed query from an empty answer.
 */
#include "app/Feature/Live/Details/Data/LiveWidgetDataSource.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetDataSource.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva {
namespace {

using test::OfferFixture;
using Ids = std::vector<std::int64_t>;

// The fixed "now" given to the offer source. End times in kRows are set around it: 1800000200 is
// 200 seconds ahead, 1799999999 is one second past.
constexpr std::int64_t kNow = 1'800'000'000;

platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

// 100: first market of type 10, a second of type 2; 101 ends before 100; 102 is past; 103 has no
// market. Football has two groups (g2 first), g3 holds no type of event 100; tennis has none.
constexpr const char* kRows = R"sql(
INSERT INTO sports VALUES (1, 'Football', 'FOOT', 1), (2, 'Tennis', 'TEN', 2), (3, 'Basket', NULL, 3);
INSERT INTO comp VALUES (10, 'Ligue', 1, 1, 'fr'), (20, 'Open', 2, 1, NULL);
INSERT INTO offer_1n2 VALUES
  (100, 10, NULL, 1800000200, 1, 'A - B', 2, 7, 1, NULL),
  (101, 20, NULL, 1800000100, 1, 'C - D', 1, 8, 0, NULL),
  (102, 10, NULL, 1799999999, 1, 'E - F', 1, 9, 0, NULL),
  (103, 10, NULL, 1800000300, 1, 'G - H', 0, 0, 0, NULL);
INSERT INTO market (market_id, event_id, lib, handicap, template_id, index_list, pari_type_ref, boost_enabled, pos,
  sort_order) VALUES
  (1000, 100, 'Spécial', NULL, 1, 5, 10, 0, 0, 2), (1001, 100, 'Double', NULL, 2, 6, 2, 1, 1, 1),
  (1010, 101, 'Vainqueur', NULL, 2, 3, 2, 0, 0, 0), (1020, 102, 'Résultat', NULL, 3, 1, 1, 0, 0, 0);
INSERT INTO pari_type VALUES (1, '1N2', NULL, 0), (2, 'Double', NULL, 0), (10, NULL, NULL, 0);
INSERT INTO buttons (market_id, pos, lib, cote, status, winner, sort_order) VALUES
  (1000, 1, 'Oui', 1.9, 2, 9, 1), (1001, 1, '1N', 1.2, 2, 9, 1), (1001, 2, 'N2', 1.6, 2, 9, 2);
INSERT INTO market_groups VALUES ('g1', 'Principaux'), ('g2', NULL), ('g3', 'Buteurs');
INSERT INTO sport_market_groups VALUES ('g1', 1, 2), ('g2', 1, 1), ('g3', 1, 3);
INSERT INTO market_group_pari_types VALUES ('g1', 2), ('g2', 10), ('g3', 1);
INSERT INTO widgets VALUES (1, 'h2h'), (3, NULL), (5, 'table');
INSERT INTO sport_widgets VALUES (1, 5, 2), (1, 1, 1), (1, 3, 3);
)sql";

// m_fixture comes first because the four sources are built from its manager, and it is destroyed
// after them. The rows go in once the sources exist, so the sources must read the database when
// called, not when constructed.
class FavoriteAndWidgetQueriesTest : public ::testing::Test {
protected:
    FavoriteAndWidgetQueriesTest()
        : m_offer(m_fixture.manager(), [] { return at(kNow); }, [] { return false; }),
          m_groups(m_fixture.manager()),
          m_stats(m_fixture.manager()),
          m_live(m_fixture.manager()) {
        m_fixture.exec(kRows);
    }

    OfferFixture m_fixture;
    OddsBettingOfferDataSource m_offer;
    MarketGroupingDataSource m_groups;
    StatsWidgetDataSource m_stats;
    LiveWidgetDataSource m_live;
};

// Without a type, each event keeps its first market; with a type, it keeps its markets of that
// type, and an event left with none is dropped. For event 100 the first market is 1000, with pos
// 0, although its sort_order 2 is higher than the 1 of market 1001.
TEST_F(FavoriteAndWidgetQueriesTest, GetFavoriteEvents_KeepsEventsInTheOfferWithAMarket) {
    struct Case {
        const char* name;
        std::set<std::int64_t> ids;
        std::optional<std::int64_t> type;
        std::vector<std::pair<std::int64_t, Ids>> expected;  // event, its markets
    };
    // Event 101 comes before 100 because it ends 100 seconds earlier, whatever the order of the
    // ids. Type 1 finds nothing as its one market, 1020, belongs to event 102.
    const std::vector<Case> cases{
        {"Empty", {}, {}, {}},
        // Past and market-less favourites are absent; the first market is kept even of type 10.
        {"FirstMarket_Type10Kept", {100, 101, 102, 103}, {}, {{101, {1010}}, {100, {1000}}}},
        {"MarketType_EveryMarketOfThatType", {100, 101}, 2, {{101, {1010}}, {100, {1001}}}},
        {"MarketTypeNoneOffers", {100, 101}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = m_offer.getFavoriteEvents(c.ids, c.type);
        ASSERT_TRUE(result.isSuccess());
        // Pairs each event with its market ids, so a single comparison covers the order of events
        // and the markets kept for each.
        std::vector<std::pair<std::int64_t, Ids>> found;
        for (const auto& event : result.value()) {
            Ids markets;
            for (const auto& market : event.markets) markets.push_back(market.marketId);
            found.emplace_back(event.eventId, markets);
        }
        EXPECT_EQ(found, c.expected);
    }
    // The type of each market is filled here, unlike the general lists, and outcomes come along.
    const auto events = m_offer.getFavoriteEvents({100}, 2).value();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].markets[0].pariTypeId, 2);
    EXPECT_TRUE(events[0].markets[0].isBoostEnabled);
    EXPECT_EQ(events[0].markets[0].outcomes.size(), 2u);
}

TEST_F(FavoriteAndWidgetQueriesTest, GetFavoriteEventsMarketTypes_TypesOfTheirMarkets) {
    const auto result = m_offer.getFavoriteEventsMarketTypes({100, 101, 102});
    ASSERT_TRUE(result.isSuccess());
    auto types = result.value();
    // Sorted by id so that the comparison doesn't depend on the order in which the query returns
    // the types.
    std::sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    // Type 1 only belongs to the past event 102; type 10 has a NULL label.
    EXPECT_EQ(types, (std::vector<MarketTypeDataModel>{{2, "Double"}, {10, ""}}));
    // No favourites is a success with no types, not an error.
    EXPECT_TRUE(m_offer.getFavoriteEventsMarketTypes({}).value().empty());
}

// Event 100 offers types 10 and 2, which g2 and g1 hold; g3 holds type 1 and is left out. The last
// column of sport_market_groups puts g2 (1) before g1 (2), and g2's NULL name reads as an empty
// string.
TEST_F(FavoriteAndWidgetQueriesTest, MarketGroups_OfTheSportHoldingTheEventsTypes) {
    EXPECT_EQ(m_groups.marketGroups(100).value(),
              (std::vector<MarketGroupDataModel>{{"", "g2"}, {"Principaux", "g1"}}));
    // No group configured for tennis; an unknown event.
    EXPECT_TRUE(m_groups.marketGroups(101).value().empty());
    EXPECT_TRUE(m_groups.marketGroups(999).value().empty());
}

// The last column of sport_widgets gives the order 1, 5, 3, which is neither id order nor
// insertion order. Widget 3 has a NULL name, read as "". The 7 and 8 come from the rows of events
// 100 and 101.
TEST_F(FavoriteAndWidgetQueriesTest, StatsWidgets_ForTheEventsSport_InOrder) {
    EXPECT_EQ(m_stats.availableWidgets(100).value(),
              (std::vector<WidgetDataModel>{{1, "h2h", 7, "A - B", "Ligue", "Football"},
                                            {5, "table", 7, "A - B", "Ligue", "Football"},
                                            {3, "", 7, "A - B", "Ligue", "Football"}}));
    // A sport without widgets still gives its one row.
    EXPECT_EQ(m_stats.availableWidgets(101).value(),
              (std::vector<WidgetDataModel>{{0, "", 8, "C - D", "Open", "Tennis"}}));
    // An unknown event has no row at all, unlike a known event whose sport has no widgets, which
    // gives one row with widget id 0.
    EXPECT_TRUE(m_stats.availableWidgets(999).value().empty());
}

// Same order and same placeholder row as the statistics widgets, but looked up by sport id and
// without event details.
TEST_F(FavoriteAndWidgetQueriesTest, LiveWidgets_ForTheSport_InOrder) {
    EXPECT_EQ(m_live.availableWidgets(1).value(),
              (std::vector<LiveWidgetDataModel>{{1, "h2h", "Football"}, {5, "table", "Football"}, {3, "", "Football"}}));
    EXPECT_EQ(m_live.availableWidgets(2).value(), (std::vector<LiveWidgetDataModel>{{0, "", "Tennis"}}));
    EXPECT_TRUE(m_live.availableWidgets(999).value().empty());
}

TEST_F(FavoriteAndWidgetQueriesTest, Failures_AreErrorsNotEmptyLists) {
    // The live query doesn't touch offer_1n2, so it needs its own missing table to fail. The
    // statistics query also loses sport_widgets, but its error names offer_1n2.
    m_fixture.exec("DROP TABLE offer_1n2; DROP TABLE sport_widgets;");
    EXPECT_EQ(m_offer.getFavoriteEvents({100}, {}).error(), DBError::query("no such table: offer_1n2"));
    EXPECT_EQ(m_offer.getFavoriteEventsMarketTypes({100}).error(), DBError::query("no such table: offer_1n2"));
    EXPECT_EQ(m_groups.marketGroups(100).error(), DBError::query("no such table: offer_1n2"));
    EXPECT_EQ(m_stats.availableWidgets(100).error(), DBError::query("no such table: offer_1n2"));
    EXPECT_EQ(m_live.availableWidgets(1).error(), DBError::query("no such table: sport_widgets"));

    // With no path to open, the failure comes before any SQL runs, so it is reported as an access
    // error rather than a query error.
    SqliteDbManager noContainer([] { return std::optional<std::string>(); });
    EXPECT_EQ(MarketGroupingDataSource(noContainer).marketGroups(1).error(), DBError::access());
    EXPECT_EQ(StatsWidgetDataSource(noContainer).availableWidgets(1).error(), DBError::access());
    EXPECT_EQ(LiveWidgetDataSource(noContainer).availableWidgets(1).error(), DBError::access());
}

}  // namespace
}  // namespace quorva
