// The widget catalogue: offer rows to statistics pages, for an event and for a stored bet.
#include "app/Feature/Live/Details/Domain/LiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveWidgetUseCase.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCase.h"

#include "tests/Support/InMemoryConfiguration.h"

#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Returns the same rows whatever the event id. Tests keep the shared pointer, so they can change
// the rows or switch on failure after the use case has been built.
struct FakeStatsRows final : StatsWidgetRepositoryProtocol {
    platform::Result<std::vector<WidgetDataModel>, DBError> availableWidgets(std::int64_t eventId) override {
        asked.push_back(eventId);
        if (fails) return platform::Result<std::vector<WidgetDataModel>, DBError>::failure(DBError::access());
        return platform::Result<std::vector<WidgetDataModel>, DBError>::success(rows);
    }
    std::vector<WidgetDataModel> rows;
    std::vector<std::int64_t> asked;
    bool fails = false;
};

// Remembers the sport ids it was asked for, which lets a test prove that no query was made.
struct FakeLiveRows final : LiveWidgetRepositoryProtocol {
    platform::Result<std::vector<LiveWidgetDataModel>, DBError> availableWidgets(std::int64_t sportId) override {
        asked.push_back(sportId);
        return platform::Result<std::vector<LiveWidgetDataModel>, DBError>::success(rows);
    }
    std::vector<LiveWidgetDataModel> rows;
    std::vector<std::int64_t> asked;
};

// Counts the breadcrumbs that contain this exact id and key, whatever text surrounds them. The
// reporter is shared by the process, so a caller resets it before the action it measures.
std::size_t widgetWarnings() {
    std::size_t count = 0;
    for (const auto& line : platform::CrashReporter::shared().breadcrumbs()) {
        if (line.find("Unable to find widget type id : 9, key : odd") != std::string::npos) ++count;
    }
    return count;
}

TEST(StatsWidgetUseCase, RowsThreeNineOne_TwoPagesInOrderAndOneWarning) {
    test::InMemoryConfiguration config;
    auto rows = std::make_shared<FakeStatsRows>();
    rows->rows = {{3, "table.live", 4511, "Lens - Lille", "Ligue 1", "Football"},
                  {9, "odd", 4511, "Lens - Lille", "Ligue 1", "Football"},
                  {1, "h2h", 4511, "Lens - Lille", "Ligue 1", "Football"}};
    StatsWidgetUseCase useCase(rows, config.configuration);
    platform::CrashReporter::shared().reset();

    const auto pages = useCase.availableWidgets(77);
    const auto loader = config.configuration->statsWidgetUrl().absoluteString();
    EXPECT_NE(loader.find("5e19c4d2b8a07f63e4d1b92c07a5f3e8/widgetloader"), std::string::npos);
    // Event, competition and sport come from the row. The tab name is left empty here because it
    // depends on the widget type: "classement" for the live table, "stats" for the old
    // head-to-head.
    const WidgetTrackingInfo labels{"", "Lens - Lille", "Ligue 1", "Football", std::nullopt};
    auto tableLabels = labels;
    tableLabels.tabName = "classement";
    auto statsLabels = labels;
    statsLabels.tabName = "stats";
    // The statistics id is the row's 4511, not the event id 77 used for the query. The unknown row
    // 9 yields no page and does not disturb the order of its neighbours.
    EXPECT_EQ(pages, (std::vector<WidgetParams>{{WidgetType::liveTable, loader, "table.live", "4511", tableLabels},
                                                 {WidgetType::headToHeadOld, loader, "h2h", "4511", statsLabels}}));
    EXPECT_EQ(widgetWarnings(), 1u);

    rows->fails = true;
    EXPECT_TRUE(useCase.availableWidgets(77).empty()) << "a failed read gives no page";
}

TEST(StatsWidgetUseCase, ConfiguredLoader_OnlyAnAdmittedUrlReplacesTheDefault) {
    struct Case {
        const char* name;
        const char* configured;
        bool usesConfigured;
    };
    const Case cases[] = {
        {"https", "https://loader.example/w", true},
        {"http to this machine", "http://127.0.0.1:8080/w", true},
        {"plain http elsewhere", "http://loader.example/w", false},
        {"not a URL", "not a url with spaces", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new configuration for each case keeps the previous address from leaking into the next
        // one.
        test::InMemoryConfiguration config;
        config.setValue("stats_widgetUrl", c.configured);
        auto rows = std::make_shared<FakeStatsRows>();
        // The negative id checks that the sign survives the conversion to text, giving "-12".
        rows->rows = {{2, "lineups", -12, "A - B", "C", "D"}};
        const auto pages = StatsWidgetUseCase(rows, config.configuration).availableWidgets(1);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].statId, "-12");
        // Both sides are booleans, so a refused address that turns up in the page fails just as an
        // accepted one that is missing does.
        EXPECT_EQ(pages[0].baseUrl == c.configured, c.usesConfigured) << pages[0].baseUrl;
    }
}

TEST(LiveWidgetUseCase, BetGivesItsStatIdToEveryPage_AndNothingWithoutItsThreeValues) {
    test::InMemoryConfiguration config;
    auto rows = std::make_shared<FakeLiveRows>();
    // The sport label of the pages comes from these rows, while the competition label comes from
    // the bet.
    rows->rows = {{6, "leaders", "Basket"}, {4, "players", "Basket"}};
    LiveWidgetUseCase useCase(rows, config.configuration);
    OddsBettingValidatedBetDomainModel bet;
    bet.eventName = "Paris - Monaco";
    bet.sportId = 200;
    bet.compName = "Betclic Élite";
    bet.statId = 123;

    const auto pages = useCase.availableWidgets(bet);
    ASSERT_EQ(pages.size(), 2u);
    // One query by the bet's sport id serves both rows.
    EXPECT_EQ(rows->asked, std::vector<std::int64_t>{200});
    for (const auto& page : pages) {
        EXPECT_EQ(page.statId, "123");
        EXPECT_EQ(page.trackingInfo.sport, "Basket");
        EXPECT_EQ(page.trackingInfo.competition, "Betclic Élite");
    }
    EXPECT_EQ(pages[0].type, WidgetType::teamLeaderboard);

    // Each pass works on a fresh copy with one value cleared, so any one of the three being absent
    // is enough to give no page.
    for (auto drop : {0, 1, 2}) {
        SCOPED_TRACE(drop);
        auto partial = bet;
        if (drop == 0) partial.sportId.reset();
        if (drop == 1) partial.compName.reset();
        if (drop == 2) partial.statId.reset();
        EXPECT_TRUE(useCase.availableWidgets(partial).empty());
    }
    // The single entry is left from the complete bet above; the three partial ones added none.
    EXPECT_EQ(rows->asked.size(), 1u) << "no query without the bet's three values";
}

TEST(LiveTrackingUseCase, FlagsPerSport) {
    struct Case {
        std::int64_t sportId;
        // The flags travel as the texts "true" and "false", not as booleans, so they are compared
        // as text.
        const char* lmt;
        const char* scoreboard;
    };
    // Sport 600 has the first flag without the second, which shows that the two are decided
    // separately.
    const Case cases[] = {{100, "true", "true"}, {600, "true", "false"}, {999, "false", "false"}};
    test::InMemoryConfiguration config;
    // The first dependency is null because the call for a bet must give its result without it.
    LiveTrackingUseCase useCase(nullptr, config.configuration);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sportId);
        OddsBettingValidatedBetDomainModel bet;
        bet.sportId = c.sportId;
        // Zero is a real statistics id and gives "m0". An absent id, as in the last check below,
        // gives no parameters at all.
        bet.statId = 0;
        const auto params = useCase.liveWidgetParams(bet);
        ASSERT_TRUE(params);
        EXPECT_EQ(params->statId, "m0");
        EXPECT_EQ(params->isLmtDisplayed, c.lmt);
        EXPECT_EQ(params->isScoreboardDisplayed, c.scoreboard);
        EXPECT_EQ(params->baseUrl, config.configuration->statsWidgetUrl().absoluteString());
    }
    OddsBettingValidatedBetDomainModel noStat;
    noStat.sportId = 100;
    EXPECT_FALSE(useCase.liveWidgetParams(noStat));
}

}  // namespace
}  // namespace quorva
