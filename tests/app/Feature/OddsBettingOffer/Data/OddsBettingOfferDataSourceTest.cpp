/*
 * Runs the betting offer's queries against a small SQLite database filled from kRows, with the
 * clock fixed at kNow and the share setting under the test's control. The rows differ in end time,
 * market position and sort order, so each ordering rule gives a result of its own. Event lists,
 * home events, single events, markets and outcomes are read separately, and the tests pin down
 * which fields each of them fills. The last two tests cover missing tables and a missing database
 * path.
 */
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::OfferFixture;
using Ids = std::vector<std::int64_t>;

// The server time the source sees. The end times in kRows are offsets from it: event 104 ends at
// +50, 100 and 101 at +100, 105 at +200, and 103 ten seconds before.
constexpr std::int64_t kNow = 1'800'000'000;

platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

// 100 and 101 end together, 101's first market sorting first; 102 ends exactly at server-now,
// 103 before it; 104's first market has type 10; 105's competition does not exist.
constexpr const char* kRows = R"sql(
INSERT INTO sports VALUES (1, 'Football', 'FOOT', 2), (2, 'Tennis', NULL, 1), (3, 'Basket', 'BASK', 3);
INSERT INTO comp VALUES (10, 'Ligue', 1, 1, 'fr'), (20, 'Open', 2, 1, NULL), (30, 'NBA', 3, 1, 'us');
INSERT INTO offer_1n2 VALUES
  (100, 10, NULL, 1800000100, 1, 'A - B', 2, 7, 0, 'Edito'),
  (101, 10, NULL, 1800000100, 1, NULL, 1, 0, 1, NULL),
  (102, 20, NULL, 1800000000, 2, 'C - D', 1, 0, 0, NULL),
  (103, 30, NULL, 1799999990, 1, 'E - F', 1, 9, 0, NULL),
  (104, 10, NULL, 1800000050, 1, 'G - H', 2, 0, 0, NULL),
  (105, 99, NULL, 1800000200, 1, 'I - J', 1, 0, 0, NULL);
INSERT INTO market (market_id, event_id, lib, handicap, template_id, index_list, pari_type_ref, boost_enabled, pos,
  sort_order) VALUES
  (1000, 100, 'Résultat', '0', 3, 9, 1, 1, 0, 1), (1001, 100, NULL, NULL, 2, 1, 2, 0, 1, 0),
  (1010, 101, 'Résultat', NULL, 3, 3, 1, 0, 0, 0),
  (1020, 102, 'Vainqueur', NULL, 2, 1, 1, 0, 0, 0),
  (1030, 103, 'Résultat', NULL, 3, 1, 1, 0, 0, 0),
  (1040, 104, 'Caché', NULL, 3, 1, 10, 0, 0, 0), (1041, 104, 'Résultat', NULL, 3, 2, 1, 0, 1, 0),
  (1050, 105, 'Résultat', NULL, 3, 1, 1, 0, 0, 0);
INSERT INTO pari_type VALUES (1, '1N2', NULL, 0), (2, 'Double', 'Deux issues', 1);
INSERT INTO market_group_pari_types VALUES ('g1', 2);
INSERT INTO home VALUES (1001, 1), (1000, 2), (1020, 3), (1030, 4);
INSERT INTO buttons (market_id, pos, lib, cote, status, winner, sort_order, button_percentage) VALUES
  (1000, 1, '1', 1.5, 2, 1, 1, 60), (1000, 2, NULL, NULL, 1, 2, 0, NULL);
)sql";

class OddsBettingOfferDataSourceTest : public ::testing::Test {
protected:
    // The share lambda reads m_share through this at each call, so a test can change the setting
    // after the source is built. m_share is declared above m_source so that it is initialised
    // before the source could ask for it.
    OddsBettingOfferDataSourceTest()
        : m_source(m_fixture.manager(), [] { return at(kNow); }, [this] { return m_share; }) {
        m_fixture.exec(kRows);
    }

    // Reduces events to their ids, keeping the order, so one comparison checks both which events
    // came back and how they are sorted.
    static Ids eventIds(const std::vector<EventDataModel>& events) {
        Ids ids;
        for (const auto& event : events) ids.push_back(event.eventId);
        return ids;
    }
    static Ids marketIds(const std::vector<MarketEventDataModel>& markets) {
        Ids ids;
        for (const auto& market : markets) ids.push_back(market.marketId);
        return ids;
    }

    OfferFixture m_fixture;
    bool m_share = false;
    OddsBettingOfferDataSource m_source;
};

// Each filter is optional, and an empty list behaves like an absent one, so a user with nothing
// chosen still sees the whole offer.
TEST_F(OddsBettingOfferDataSourceTest, GetEvents_FiltersOrdersAndLimits) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> limit;
        std::optional<Ids> excluded;
        std::optional<Ids> sports;
        std::optional<Ids> competitions;
        Ids expected;
    };
    // Unfiltered, 102 comes first because an event ending exactly now still counts. 101 and 100
    // tie at +100 and are split by their first market's index, 3 before 9; 105 follows at +200.
    // Event 104 is missing: its first market has type 10, and its second market doesn't stand in.
    // Sport and competition widen each other: sport 2 brings 102, competition 10 brings 101 and
    // 100. Event 105 drops out of the sport filter, as it has no competition to link it to a
    // sport.
    const std::vector<Case> cases{
        {"NoFilter_FirstMarketNotType10_ByEndThenIndex", {}, {}, {}, {}, {102, 101, 100, 105}},
        {"Limit", 2, {}, {}, {}, {102, 101}},
        {"EmptyExclusion_ExcludesNothing", {}, Ids{}, {}, {}, {102, 101, 100, 105}},
        {"Exclusion", {}, Ids{101, 105}, {}, {}, {102, 100}},
        {"SportsOnly", {}, {}, Ids{1, 2}, {}, {102, 101, 100}},
        {"CompetitionsOnly", {}, {}, {}, Ids{20}, {102}},
        {"SportOrCompetition", {}, {}, Ids{2}, Ids{10}, {102, 101, 100}},
        {"EmptyLists_NoFilter", {}, {}, Ids{}, Ids{}, {102, 101, 100, 105}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = m_source.getEvents(c.limit, c.excluded, c.sports, c.competitions);
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(eventIds(result.value()), c.expected);
    }
}

TEST_F(OddsBettingOfferDataSourceTest, GetEvents_MapsTheEventAndItsFirstMarket) {
    // With 103 past and 104 hidden by its type 10 market, excluding these three leaves event 100
    // alone.
    const auto result = m_source.getEvents(std::nullopt, Ids{101, 102, 105}, std::nullopt, std::nullopt);
    ASSERT_TRUE(result.isSuccess());
    ASSERT_EQ(result.value().size(), 1u);
    const auto& event = result.value()[0];
    EXPECT_EQ(event.finTs, at(kNow + 100));
    EXPECT_EQ(event.match, "A - B");
    EXPECT_EQ(event.statId, 7);
    // The event's index comes from its first market: 1000 has index 9 and pos 0, while 1001 has
    // index 1 but pos 1.
    EXPECT_EQ(event.index, 9);
    // The sport's code stays empty here although kRows stores 'FOOT' for it; getSportsWithEvents
    // does return the code.
    EXPECT_EQ(event.competition, (EventCompetitionDataModel{10, "Ligue", "fr", {1, "Football", ""}}));
    EXPECT_EQ(event.edito, std::nullopt);  // not selected by list statements
    ASSERT_EQ(marketIds(event.markets), (Ids{1000}));
    EXPECT_TRUE(event.markets[0].isBoostEnabled);
    EXPECT_EQ(event.markets[0].pariTypeId, 0);  // not selected either
    // Outcomes come along with the market in this list, so a caller needs no second query for
    // them.
    EXPECT_EQ(event.markets[0].outcomes.size(), 2u);

    const auto missingComp = m_source.getEvents(std::nullopt, Ids{100, 101, 102}, std::nullopt, std::nullopt);
    ASSERT_TRUE(missingComp.isSuccess());
    ASSERT_EQ(eventIds(missingComp.value()), (Ids{105}));
    // Competition 99 has no row, yet the event stays in the list with a default competition
    // instead of disappearing.
    EXPECT_EQ(missingComp.value()[0].competition, EventCompetitionDataModel{});
}

// The home table lists markets, not events. Its rows 1001 and 1000 both belong to event 100 and
// fold into one event, in home order; 1030 is left out because event 103 is past. A limit of 2 is
// used up by those two rows, so event 102, in the third row, isn't reached.
TEST_F(OddsBettingOfferDataSourceTest, GetHomeEvents_FoldsRowsOfOneEvent_LimitCountsRows) {
    const auto all = m_source.getHomeEvents(25);
    ASSERT_TRUE(all.isSuccess());
    ASSERT_EQ(eventIds(all.value()), (Ids{100, 102}));
    EXPECT_EQ(marketIds(all.value()[0].markets), (Ids{1001, 1000}));

    const auto two = m_source.getHomeEvents(2);
    ASSERT_TRUE(two.isSuccess());
    EXPECT_EQ(eventIds(two.value()), (Ids{100}));
}

// Tennis (sort order 1) comes before Football (2), against their ids, and its NULL code reads as
// "". Basket is absent because its one event, 103, is already past.
TEST_F(OddsBettingOfferDataSourceTest, GetSportsWithEvents_BySortOrder) {
    const auto result = m_source.getSportsWithEvents();
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.value(), (std::vector<EventSportDataModel>{{2, "Tennis", ""}, {1, "Football", "FOOT"}}));
}

// Looking up by id ignores the end time, so a past event can still be opened. The markets are left
// empty and have to be fetched with getMarkets.
TEST_F(OddsBettingOfferDataSourceTest, GetEvent_FindsPastEvents_WithoutMarkets) {
    const auto past = m_source.getEvent(103);
    ASSERT_TRUE(past.isSuccess());
    ASSERT_TRUE(past.value().has_value());
    EXPECT_EQ(past.value()->statId, 9);
    EXPECT_TRUE(past.value()->markets.empty());

    const auto withEdito = m_source.getEvent(100);
    ASSERT_TRUE(withEdito.isSuccess() && withEdito.value().has_value());
    EXPECT_EQ(withEdito.value()->edito, std::optional<std::string>("Edito"));
    // Event 100 has index 9 in the lists, where it is taken from the first market; no market is
    // read here, so it stays 0.
    EXPECT_EQ(withEdito.value()->index, 0);

    // An unknown id is a success holding nullopt, which callers must tell apart from an error.
    EXPECT_EQ(m_source.getEvent(999).value(), std::nullopt);
}

// Markets follow sort_order, so 1001 (0) comes before 1000 (1), the reverse of their pos values.
// The group filter goes through the market type: g1 holds type 2, which leaves 1001.
TEST_F(OddsBettingOfferDataSourceTest, GetMarkets_BySortOrder_FilteredByGroup) {
    const auto all = m_source.getMarkets(100, std::nullopt);
    ASSERT_TRUE(all.isSuccess());
    ASSERT_EQ(marketIds(all.value()), (Ids{1001, 1000}));
    // Fields not set below must equal the model's defaults: this market has a NULL label and
    // handicap, no boost, and no outcomes.
    MarketEventDataModel expected;
    expected.marketId = 1001;
    expected.index = 1;
    expected.pos = 1;
    expected.templateId = 2;
    expected.pariType = "Double";
    expected.pariTypeDescription = "Deux issues";
    expected.pariTypeId = 2;
    expected.isNew = true;
    EXPECT_EQ(all.value()[0], expected);
    // A missing description stays nullopt rather than becoming an empty string, so a caller can
    // tell that there is nothing to explain.
    EXPECT_EQ(all.value()[1].pariTypeDescription, std::nullopt);

    EXPECT_EQ(marketIds(m_source.getMarkets(100, std::string("g1")).value()), (Ids{1001}));
    EXPECT_EQ(marketIds(m_source.getMarkets(100, std::string("other")).value()), (Ids{}));
}

// The outcome at position 2 comes first because its sort_order is 0. Its NULL label and odds read
// as "" and 0. The stored share of 60 appears when the setting is on, while a NULL share gives
// nullopt either way.
TEST_F(OddsBettingOfferDataSourceTest, GetOutcomes_BySortOrder_ShareOnlyWhenEnabled) {
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share);
        m_share = share;
        const std::vector<OutComeDataModel> expected{
            {0, "", 2, 1, 2, std::nullopt},
            {1.5, "1", 1, 2, 1, share ? std::optional<std::int64_t>(60) : std::nullopt}};
        EXPECT_EQ(m_source.getOutcomes(1000), expected);
    }
    // An unknown market gives an empty list.
    EXPECT_TRUE(m_source.getOutcomes(4242).empty());
}

// The setting is on and a share of 60 is stored, yet none is returned. The result carries the
// event id and market id next to the outcome, so it can be traced back from these alone.
TEST_F(OddsBettingOfferDataSourceTest, GetAdvertOutcome_WithoutShare) {
    m_share = true;
    const auto found = m_source.getAdvertOutcome(1000, 1);
    ASSERT_TRUE(found.isSuccess());
    EXPECT_EQ(found.value(), (OutcomeAdvertDataModel{{1.5, "1", 1, 2, 1, std::nullopt}, 100, 1000}));
    EXPECT_EQ(m_source.getAdvertOutcome(1000, 9).value(), std::nullopt);
}

TEST_F(OddsBettingOfferDataSourceTest, GetLastDateFromOffer_NoneWhenEmpty) {
    // The latest end, +200, belongs to event 105: its missing competition doesn't keep it from
    // counting.
    EXPECT_EQ(m_source.getLastDateFromOffer().value(), std::optional<platform::Date>(at(kNow + 200)));
    m_fixture.exec("DELETE FROM offer_1n2;");
    const auto empty = m_source.getLastDateFromOffer();
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_EQ(empty.value(), std::nullopt);
}

// Each query here needs one of the dropped tables. Returning an empty list instead would make a
// broken database look like an empty offer.
TEST_F(OddsBettingOfferDataSourceTest, Operations_FailWithQueryError_NotEmptySuccess) {
    m_fixture.exec("DROP TABLE market; DROP TABLE buttons;");
    EXPECT_EQ(m_source.getEvents(std::nullopt, std::nullopt, std::nullopt, std::nullopt).error().kind,
              DBError::Kind::query);
    EXPECT_EQ(m_source.getHomeEvents(5).error().kind, DBError::Kind::query);
    EXPECT_EQ(m_source.getMarkets(100, std::nullopt).error().kind, DBError::Kind::query);
    EXPECT_EQ(m_source.getAdvertOutcome(1000, 1).error().kind, DBError::Kind::query);
    // getOutcomes returns a plain list with no room for an error, so a failed query looks the same
    // as a market without outcomes.
    EXPECT_TRUE(m_source.getOutcomes(1000).empty());
}

TEST(OddsBettingOfferDataSource, Operations_FailWithAccess_WithoutContainer) {
    // The path provider gives nullopt, so there is no database to open and each Result-returning
    // operation reports an access error before any table matters.
    SqliteDbManager manager([]() -> std::optional<std::string> { return std::nullopt; });
    OddsBettingOfferDataSource source(manager, [] { return platform::Date{}; }, [] { return true; });
    EXPECT_EQ(source.getEvents(1, std::nullopt, std::nullopt, std::nullopt).error(), DBError::access());
    EXPECT_EQ(source.getHomeEvents(1).error(), DBError::access());
    EXPECT_EQ(source.getSportsWithEvents().error(), DBError::access());
    EXPECT_EQ(source.getEvent(1).error(), DBError::access());
    EXPECT_EQ(source.getMarkets(1, std::nullopt).error(), DBError::access());
    EXPECT_EQ(source.getAdvertOutcome(1, 1).error(), DBError::access());
    EXPECT_EQ(source.getLastDateFromOffer().error(), DBError::access());
    EXPECT_TRUE(source.getOutcomes(1).empty());
}

}  // namespace
}  // namespace quorva
