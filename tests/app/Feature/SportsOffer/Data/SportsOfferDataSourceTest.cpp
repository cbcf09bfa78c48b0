/*
 * Runs the sports offer queries against a SQLite fixture holding a few rows and compares the
 * models that come back with expected ones. One set of rows serves the sports, competitions and
 * market types, another the events with their markets and outcomes. The clock is injected and
 * fixed, so rows ending just before, exactly at or after it pin down the time limit of each query.
 * Some tests first run the index statements of the splash screen's data source, to check that
 * results stay the same and that query plans use those indexes. Failures are provoked by dropping
 * a table or by giving the manager no path.
 */
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"

#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>

namespace quorva {
namespace {

using test::OfferFixture;
using Ids = std::set<std::int64_t>;

// Server time in seconds since the epoch. The SQL rows repeat it as literals, 1800000100 being 100
// seconds later and 1799999999 one second earlier, so this value and the rows must change
// together.
constexpr std::int64_t kNow = 1'800'000'000;

// Football (1) and tennis (2) share a sort order and their competitions interleave; basketball
// (3) has only a past event; competition 12 has only an event ending exactly at server-now;
// competition 40 names a sport that does not exist.
constexpr const char* kRows = R"sql(
INSERT INTO sports VALUES (1, 'Football', 'FOOT', 1), (2, 'Tennis', NULL, 1), (3, 'Basket', 'BASK', 2),
  (4, 'Golf', 'GOLF', 3);
INSERT INTO comp VALUES (10, 'Ligue', 1, 1, 'fr'), (11, 'Coupe', 1, 3, NULL), (20, 'Open', 2, 2, 'us'),
  (30, 'NBA', 3, 1, 'us'), (12, 'Amical', 1, 0, 'eu'), (40, NULL, 99, 1, 'xx');
INSERT INTO offer_1n2 (event_id, comp_ref, fin_ts) VALUES (100, 10, 1800000100), (101, 11, 1800000050),
  (200, 20, 1800000010), (300, 30, 1799999999), (120, 12, 1800000000);
INSERT INTO market (market_id, event_id, pari_type_ref) VALUES (1000, 100, 1), (1001, 100, 10), (1010, 101, 2),
  (2000, 200, 3), (3000, 300, 4), (1200, 120, 5);
INSERT INTO pari_type VALUES (1, '1N2', NULL, 0), (2, 'Double', NULL, 0), (3, 'Sets', NULL, 0),
  (4, 'Past', NULL, 0), (5, NULL, NULL, 0), (10, 'Hidden', NULL, 0);
)sql";

class SportsOfferDataSourceTest : public ::testing::Test {
protected:
    // The source is built before the rows are inserted, which works because its queries read the
    // database when called. It takes its manager from m_fixture, so m_fixture must stay declared
    // first.
    SportsOfferDataSourceTest()
        : m_source(m_fixture.manager(), [] { return platform::Date{} + std::chrono::seconds(kNow); },
                   [] { return false; }) {
        m_fixture.exec(kRows);
    }

    OfferFixture m_fixture;
    SportsOfferDataSource m_source;
};

// In sort order the competitions run 10 (1), 20 (2), 11 (3), alternating between football and
// tennis, so grouping only adjacent rows would list Football twice. Competition 12, with order 0,
// would lead the football list if an event ending exactly at now counted. NULL codes and countries
// come back as empty strings.
TEST_F(SportsOfferDataSourceTest, GetSportsAndCompetitions_GroupsBySportId_StrictlyAfterNow) {
    const auto result = m_source.getSportsAndCompetitions();
    ASSERT_TRUE(result.isSuccess());
    const std::vector<SportDataModel> expected{
        {1, "Football", "FOOT", {{10, "Ligue", 1, 1, "fr"}, {11, "Coupe", 1, 3, ""}}},
        {2, "Tennis", "", {{20, "Open", 2, 2, "us"}}},
    };
    EXPECT_EQ(result.value(), expected);
}

TEST_F(SportsOfferDataSourceTest, GetTopFootCompetitions_KeepsGivenCompetitionsWithEventsAfterNow) {
    struct Case {
        std::set<std::int64_t> ids;
        std::vector<std::int64_t> expected;
    };
    // In the first set 30 has only a past event, 12 ends exactly at now and 99 does not exist,
    // which leaves 10. The second set keeps tennis competition 20: the given ids decide, not the
    // sport. An empty set gives an empty success.
    for (const auto& c : std::vector<Case>{{{10, 30, 12, 99}, {10}}, {{10, 11, 20}, {10, 11, 20}}, {{}, {}}}) {
        SCOPED_TRACE(c.ids.size());
        const auto result = m_source.getTopFootCompetitions(c.ids);
        ASSERT_TRUE(result.isSuccess());
        std::vector<std::int64_t> ids;
        for (const auto& comp : result.value()) ids.push_back(comp.id);
        // The order of the result is not part of this check, so ids are sorted before comparing.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.expected);
    }
}

TEST_F(SportsOfferDataSourceTest, GetMarketTypeFilters_FiltersBySportAndCompetitions) {
    struct Case {
        const char* name;
        // No value means no filter on that column, whereas a competition set that is present but
        // empty matches nothing.
        std::optional<std::int64_t> sportId;
        std::optional<std::set<std::int64_t>> competitionIds;
        std::vector<std::int64_t> expected;
    };
    // Unlike the sports list, an event ending exactly at now counts here, so event 120 brings in
    // type 5. Sport 1 has types 1 and 10 on event 100, 2 on event 101 and 5 on event 120; type 10
    // is left out, giving 1, 2, 5. Type 4 belongs to a past event alone.
    const std::vector<Case> cases{
        {"NoFilter_AtOrAfterNow_WithoutType10", std::nullopt, std::nullopt, {1, 2, 3, 5}},
        {"Sport", 1, std::nullopt, {1, 2, 5}},
        {"SportAndCompetition", 1, std::set<std::int64_t>{10}, {1}},
        {"EmptyCompetitionSet", std::nullopt, std::set<std::int64_t>{}, {}},
        {"OtherSport", 2, std::nullopt, {3}},
        {"PastOnly", 3, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = m_source.getMarketTypeFilters(c.sportId, c.competitionIds);
        ASSERT_TRUE(result.isSuccess());
        std::vector<std::int64_t> ids;
        for (const auto& type : result.value()) ids.push_back(type.id);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.expected);
    }
    // Competition 12 leads to type 5 alone, whose NULL label must become an empty string rather
    // than drop the row.
    const auto nullLabel = m_source.getMarketTypeFilters(1, std::set<std::int64_t>{12});
    ASSERT_TRUE(nullLabel.isSuccess());
    EXPECT_EQ(nullLabel.value(), (std::vector<MarketTypeDataModel>{{5, ""}}));
}

TEST_F(SportsOfferDataSourceTest, GetSportAndCompetition_ById) {
    EXPECT_EQ(m_source.getSport(2).value(), (EventSportDataModel{2, "Tennis", ""}));
    // An unknown id is a success holding no value, not an error.
    EXPECT_EQ(m_source.getSport(99).value(), std::nullopt);

    EXPECT_EQ(m_source.getCompetition(11).value(),
              (EventCompetitionDataModel{11, "Coupe", "", {1, "Football", "FOOT"}}));
    // A missing sport row still gives the competition, with an empty sport.
    EXPECT_EQ(m_source.getCompetition(40).value(), (EventCompetitionDataModel{40, "", "xx", {0, "", ""}}));
    EXPECT_EQ(m_source.getCompetition(77).value(), std::nullopt);
}

TEST_F(SportsOfferDataSourceTest, Operations_FailWithQueryError_WhenTablesAreMissing) {
    m_fixture.exec("DROP TABLE comp;");
    EXPECT_EQ(m_source.getSportsAndCompetitions().error().kind, DBError::Kind::query);
    EXPECT_EQ(m_source.getTopFootCompetitions({1}).error().kind, DBError::Kind::query);
    EXPECT_EQ(m_source.getMarketTypeFilters(1, std::nullopt).error().kind, DBError::Kind::query);
    // With the table present an unknown id would succeed with no value, so this error can only
    // come from the missing table.
    EXPECT_EQ(m_source.getCompetition(1).error().kind, DBError::Kind::query);
}

// The manager's path provider returns nothing, so no database can be opened. Even the empty id
// set, which succeeds with an empty list when there is a database, must report the access error
// here.
TEST(SportsOfferDataSource, Operations_FailWithAccess_WithoutContainer) {
    SqliteDbManager manager([]() -> std::optional<std::string> { return std::nullopt; });
    SportsOfferDataSource source(manager, [] { return platform::Date{}; }, [] { return true; });
    EXPECT_EQ(source.getSportsAndCompetitions().error(), DBError::access());
    EXPECT_EQ(source.getTopFootCompetitions({}).error(), DBError::access());
    EXPECT_EQ(source.getMarketTypeFilters(std::nullopt, std::nullopt).error(), DBError::access());
    EXPECT_EQ(source.getEvents(std::nullopt, std::nullopt, std::nullopt).error(), DBError::access());
    EXPECT_EQ(source.getSport(1).error(), DBError::access());
    EXPECT_EQ(source.getCompetition(1).error(), DBError::access());
}

// Events 100 and 101 end together; 101's first market sorts first. 102 ends exactly at
// server-now, 103 before it; 104's first market has type 10; 105 has no market.
constexpr const char* kEventRows = R"sql(
INSERT INTO sports VALUES (1, 'Football', 'FOOT', 1), (2, 'Tennis', 'TEN', 2);
INSERT INTO comp VALUES (10, 'Ligue', 1, 1, 'fr'), (11, 'Coupe', 1, 2, NULL), (20, 'Open', 2, 1, 'us');
INSERT INTO offer_1n2 VALUES
  (100, 10, NULL, 1800000100, 1, 'A - B', 2, 7, 0, 'Edito'),
  (101, 11, NULL, 1800000100, 3, NULL, 4, 55, 1, 'Edito'),
  (102, 10, NULL, 1800000000, 1, 'C - D', 1, 0, 0, NULL),
  (103, 10, NULL, 1799999999, 1, 'E - F', 1, 0, 0, NULL),
  (104, 10, NULL, 1800000050, 1, 'G - H', 2, 0, 0, NULL),
  (105, 10, NULL, 1800000060, 1, 'I - J', 0, 0, 0, NULL),
  (200, 20, NULL, 1800000030, 1, 'K - L', 1, 0, 0, NULL);
INSERT INTO market (market_id, event_id, lib, handicap, template_id, index_list, pari_type_ref, boost_enabled, pos,
  sort_order) VALUES
  (1000, 100, NULL, NULL, 3, 5, 1, 0, 1, 2), (1001, 100, 'Double', NULL, 2, 9, 2, 0, 0, 1),
  (1002, 100, 'Mi-temps', '-1', 3, 4, 1, 0, 2, 1),
  (1010, 101, 'Résultat', NULL, 3, 3, 1, 1, 0, 0),
  (1020, 102, 'Résultat', NULL, 3, 1, 1, 0, 0, 0),
  (1030, 103, 'Résultat', NULL, 3, 1, 1, 0, 0, 0),
  (1040, 104, 'Caché', NULL, 3, 1, 10, 0, 0, 0), (1041, 104, 'Résultat', NULL, 3, 2, 1, 0, 1, 0),
  (2000, 200, 'Vainqueur', NULL, 2, 1, 1, 0, 0, 0);
INSERT INTO buttons (market_id, pos, lib, cote, status, winner, sort_order, button_percentage) VALUES
  (1010, 1, '1', 1.5, 2, 1, 2, 40), (1010, 2, NULL, NULL, 1, 7, 1, NULL);
)sql";

class SportsOfferEventsTest : public ::testing::Test {
protected:
    // The share lambda reads m_share whenever the source asks, so a test can switch it after
    // construction.
    SportsOfferEventsTest()
        : m_source(m_fixture.manager(), [] { return platform::Date{} + std::chrono::seconds(kNow); },
                   [this] { return m_share; }) {
        m_fixture.exec(kEventRows);
    }

    // Keeps the order of the result, so comparing these ids checks the sorting as well as the
    // filtering.
    static std::vector<std::int64_t> eventIds(const std::vector<EventDataModel>& events) {
        std::vector<std::int64_t> ids;
        for (const auto& event : events) ids.push_back(event.eventId);
        return ids;
    }

    OfferFixture m_fixture;
    bool m_share = false;
    SportsOfferDataSource m_source;
};

// Expected ids are in list order: by end time, then by market index.
struct EventsCase {
    const char* name;
    std::optional<std::int64_t> sportId;
    std::optional<Ids> competitionIds;
    std::optional<std::int64_t> marketTypeId;
    std::vector<std::int64_t> expected;
};

// Without a market type an event is listed through its market at pos 0, and left out if that
// market has type 10 (104) or does not exist (105). Events 101 and 100 both end at +100, and index
// 3 of market 1010 comes before index 9 of market 1001. With type 1, event 104 qualifies through
// its second market, and 100 sorts by its lowest type 1 index, 4, still after 101. Sport and
// competition filters must both match, so sport 2 with competition 10 gives nothing.
const std::vector<EventsCase> kEventsCases{
    {"FirstMarket_AtOrAfterNow_ByEndThenIndex", std::nullopt, std::nullopt, std::nullopt, {102, 200, 101, 100}},
    {"Sport", 1, std::nullopt, std::nullopt, {102, 101, 100}},
    {"Competitions", std::nullopt, Ids{11}, std::nullopt, {101}},
    {"EmptyCompetitionSet", std::nullopt, Ids{}, std::nullopt, {}},
    {"SportAndOtherSportsCompetition", 2, Ids{10}, std::nullopt, {}},
    {"SportAndItsCompetitions", 1, Ids{10, 11}, std::nullopt, {102, 101, 100}},
    {"MarketType_AnyMarketOfThatType", std::nullopt, std::nullopt, 1, {102, 200, 104, 101, 100}},
    {"MarketTypeAndSport", 2, std::nullopt, 1, {200}},
    {"MarketType10_NeverListed", std::nullopt, std::nullopt, 10, {}},
};

// The same rows on the file as downloaded and once the installation has added its indexes.
TEST_F(SportsOfferEventsTest, GetEvents_FiltersAndOrders_WithAndWithoutTheInstallationsIndexes) {
    // The unindexed pass has to come first, since the indexes stay in the fixture's database once
    // created. An index can change the order in which SQLite visits rows, so both passes must give
    // the same ids in the same order.
    for (const bool indexed : {false, true}) {
        if (indexed) {
            for (const auto& statement : FetchOfferLocalDataSource::statements()) m_fixture.exec(statement);
        }
        for (const auto& c : kEventsCases) {
            SCOPED_TRACE(std::string(c.name) + (indexed ? " indexed" : ""));
            const auto result = m_source.getEvents(c.sportId, c.competitionIds, c.marketTypeId);
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(eventIds(result.value()), c.expected);
        }
    }
}

// The first events by end time of what getEvents() reads: those lacking the market drop out of
// the first-market page, while a market-type page counts only events that have the type.
TEST_F(SportsOfferEventsTest, GetFirstEvents_StartsTheList) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> sportId;
        std::optional<Ids> competitionIds;
        std::optional<std::int64_t> marketTypeId;
        // Without a market type this limits the events read, not those returned, so a result
        // shorter than count does not mean that the list has ended.
        std::size_t count;
        std::vector<std::int64_t> expected;
    };
    // Sport 1 has five running events, in end order 102, 104, 105 and then the tied 100 and 101. A
    // count of 3 reads 102, 104 and 105, of which only 102 has a listed first market. A count of 6
    // covers all five and gives the whole list. With type 1 the three earliest are 102, 200 and
    // 104, since 105 has no market and takes no place.
    const std::vector<Case> cases{
        {"Sport_EventsWithoutListedMarketDropOut", 1, std::nullopt, std::nullopt, 3, {102}},
        {"Sport_Whole", 1, std::nullopt, std::nullopt, 6, {102, 101, 100}},
        {"Competitions", std::nullopt, Ids{10, 20}, std::nullopt, 2, {102, 200}},
        {"MarketType_CountsEventsOfThatType", std::nullopt, std::nullopt, 1, 3, {102, 200, 104}},
        {"MarketTypeAndSport", 1, std::nullopt, 1, 2, {102, 104}},
        {"None", 1, std::nullopt, std::nullopt, 0, {}},
    };
    for (const auto& statement : FetchOfferLocalDataSource::statements()) m_fixture.exec(statement);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = m_source.getFirstEvents(c.sportId, c.competitionIds, c.marketTypeId, c.count);
        ASSERT_TRUE(first.isSuccess());
        EXPECT_EQ(eventIds(first.value()), c.expected);
        // Each event as the whole list has it.
        const auto all = m_source.getEvents(c.sportId, c.competitionIds, c.marketTypeId).value();
        for (const auto& event : first.value()) {
            const auto same = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.eventId == event.eventId; });
            // Must stop the test here, because the next line dereferences the iterator.
            ASSERT_NE(same, all.end());
            EXPECT_EQ(*same, event);
        }
    }
}

// What SQLite plans for a statement with its arguments bound: one detail line per step.
std::vector<std::string> queryPlan(const std::string& file, const SportsOfferDataSource::Statement& statement) {
    // Opens its own connection to the fixture's file, so the plan reflects the schema and indexes
    // stored there.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* explain = nullptr;
    // The prefix makes SQLite describe its plan instead of running the statement. If preparing
    // fails, the statement stays null, stepping it yields no row and the returned plan is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + statement.sql).c_str(), -1, &explain, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    // SQLite numbers parameters from 1. The index advances for every argument, whatever type it
    // holds, so the later ones keep their positions.
    int index = 1;
    for (const auto& argument : statement.arguments) {
        if (const auto* i = std::get_if<std::int64_t>(&argument)) sqlite3_bind_int64(explain, index, *i);
        if (const auto* d = std::get_if<double>(&argument)) sqlite3_bind_double(explain, index, *d);
        ++index;
    }
    // Column 3 of each plan row is the readable detail. Its text is copied into the vector at
    // once, because SQLite may free it at the next step.
    std::vector<std::string> plan;
    while (sqlite3_step(explain) == SQLITE_ROW) plan.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(explain, 3)));
    // The statement has to be finalized first, since sqlite3_close() refuses to close a connection
    // that still has one.
    sqlite3_finalize(explain);
    sqlite3_close(db);
    return plan;
}

// A page's statements start from its sport's competitions or its competitions and read their
// running events through the installation's indexes: none walks every running event of the offer.
TEST_F(SportsOfferEventsTest, PageStatements_ReadThePagesEventsThroughTheIndexes) {
    // The index names can appear in a plan only once these statements have created them.
    for (const auto& statement : FetchOfferLocalDataSource::statements()) m_fixture.exec(statement);
    using Source = SportsOfferDataSource;
    struct Case {
        const char* name;
        Source::Statement statement;
        std::vector<std::string> indexes;
    };
    const double now = kNow;
    // Sport pages must find their competitions through comp_sport_ref_idx, while pages given
    // competition ids go straight to the events index. The first-events and typed cases require no
    // market index by name, but the checks below that forbid scans still apply to them.
    const std::vector<Case> cases{
        {"SportEvents", Source::eventsStatement(1, std::nullopt, std::nullopt, std::nullopt, now),
         {"comp_sport_ref_idx", "offer_1n2_comp_ref_fin_ts_idx", "market_event_pos_idx"}},
        {"SportFirstEvents", Source::eventsStatement(1, std::nullopt, std::nullopt, 20, now),
         {"comp_sport_ref_idx", "offer_1n2_comp_ref_fin_ts_idx"}},
        {"SportEventsOfAType", Source::eventsStatement(1, std::nullopt, 1, std::nullopt, now),
         {"comp_sport_ref_idx", "offer_1n2_comp_ref_fin_ts_idx"}},
        {"CompetitionEvents", Source::eventsStatement(std::nullopt, Ids{10, 11}, std::nullopt, std::nullopt, now),
         {"offer_1n2_comp_ref_fin_ts_idx"}},
        {"SportMarketTypes", Source::marketTypeFiltersStatement(1, std::nullopt, now),
         {"comp_sport_ref_idx", "offer_1n2_comp_ref_fin_ts_idx", "market_event_type_idx"}},
        {"CompetitionMarketTypes", Source::marketTypeFiltersStatement(std::nullopt, Ids{10}, now),
         {"offer_1n2_comp_ref_fin_ts_idx", "market_event_type_idx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = queryPlan(m_fixture.path(), c.statement);
        std::string text;
        // The joined plan is both searched and added to the trace, so a failed expectation prints
        // the plan SQLite chose.
        for (const auto& line : plan) text += line + "\n";
        SCOPED_TRACE(text);
        for (const auto& index : c.indexes) EXPECT_NE(text.find(index), std::string::npos) << index;
        // This name is not a substring of offer_1n2_comp_ref_fin_ts_idx, so the expected index
        // cannot trip the check. An index on end time alone would walk the running events of every
        // competition.
        EXPECT_EQ(text.find("offer_1n2_fin_ts_idx"), std::string::npos);
        EXPECT_EQ(text.find("mdj_fin_ts_idx"), std::string::npos);
        // SQLite writes SCAN for a step that walks a whole table or index and SEARCH for one that
        // looks up a subset.
        EXPECT_EQ(text.find("SCAN"), std::string::npos);
    }
}

TEST_F(SportsOfferEventsTest, GetEvents_WithMarketType_GroupsTheEventsMarketsBySortOrder) {
    const auto byType = m_source.getEvents(1, Ids{10}, 1);
    ASSERT_TRUE(byType.isSuccess());
    // Competition 10 has type 1 markets on 102 (+0), 104 (+50) and 100 (+100), so position 2 below
    // is event 100.
    ASSERT_EQ(eventIds(byType.value()), (std::vector<std::int64_t>{102, 104, 100}));
    std::vector<std::int64_t> markets;
    for (const auto& market : byType.value()[2].markets) markets.push_back(market.marketId);
    // Event 100 has two type 1 markets, 1002 with sort order 1 and 1000 with sort order 2. Market
    // 1001 also has sort order 1 but is of type 2, so it is left out.
    EXPECT_EQ(markets, (std::vector<std::int64_t>{1002, 1000}));

    const auto firstOnly = m_source.getEvents(1, Ids{10}, std::nullopt);
    ASSERT_TRUE(firstOnly.isSuccess());
    // Without a type, 104 drops out because its first market has type 10, leaving 102 and 100.
    // Event 100 then carries just the market at pos 0, 1001, although it has three.
    ASSERT_EQ(firstOnly.value().size(), 2u);
    ASSERT_EQ(firstOnly.value()[1].markets.size(), 1u);
    EXPECT_EQ(firstOnly.value()[1].markets[0].marketId, 1001);
}

TEST_F(SportsOfferEventsTest, GetEvents_MapsEventMarketAndOutcomes) {
    // Both passes expect the same event apart from one outcome's percentage, which appears only
    // when sharing is on.
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share);
        m_share = share;
        const auto result = m_source.getEvents(std::nullopt, Ids{11}, std::nullopt);
        ASSERT_TRUE(result.isSuccess());
        ASSERT_EQ(result.value().size(), 1u);

        EventDataModel expected;
        expected.eventId = 101;
        expected.finTs = platform::Date{} + std::chrono::seconds(kNow + 100);
        expected.eventType = 3;
        // Comes from the event's own column: the fixture holds a single market row for this event.
        expected.marketCount = 4;
        // The event takes the index of its first market, the value that breaks ties between equal
        // end times.
        expected.index = 3;
        // Not selected by this statement: stat id, edito, short sport name, market boost flag.
        expected.competition = {11, "Coupe", "", {1, "Football", ""}};
        expected.isBoostEnabled = true;
        MarketEventDataModel market;
        market.marketId = 1010;
        market.index = 3;
        market.lib = "Résultat";
        market.templateId = 3;
        market.pariTypeId = 1;
        // Outcomes follow sort_order, not pos, so the row at pos 2 with sort order 1 comes first.
        // Its NULL odds and label become 0 and an empty string. Its NULL percentage stays without
        // a value even when sharing is on, whereas the other row's 40 shows then.
        market.outcomes = {{0, "", 2, 1, 7, std::nullopt},
                           {1.5, "1", 1, 2, 1, share ? std::optional<std::int64_t>(40) : std::nullopt}};
        expected.markets = {market};
        EXPECT_EQ(result.value()[0], expected);
    }
}

// Losing the outcomes table costs only the outcomes: the call still succeeds and keeps the event
// and its market. A missing competitions table, by contrast, makes a query fail as a whole.
TEST_F(SportsOfferEventsTest, GetEvents_KeepsMarketsWhoseOutcomesCannotBeRead) {
    m_fixture.exec("DROP TABLE buttons;");
    const auto result = m_source.getEvents(std::nullopt, Ids{11}, std::nullopt);
    ASSERT_TRUE(result.isSuccess());
    ASSERT_EQ(result.value().size(), 1u);
    ASSERT_EQ(result.value()[0].markets.size(), 1u);
    EXPECT_TRUE(result.value()[0].markets[0].outcomes.empty());
}

}  // namespace
}  // namespace quorva
