#include "tests/app/Navigation/AppCoordinatorFixture.h"

#include "platform/logging/Logger.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorva::test {
namespace {

// Where the player is after a link: the selected tab and its top screen, what is presented
// over the tab bar, and every effect outside the screens.
std::string landing(const AppCoordinatorFixture& f) {
    const auto* tabs = f.tabBar();
    if (!tabs) return "root " + (f.window->rootScreen() ? AppScreen{*f.window->rootScreen()}.name() : "none");
    const AppScreen& top = tabs->top();
    std::string text = "tab " + std::to_string(tabs->selected) + " " + top.name();
    if (!top.detail.empty()) text += "(" + top.detail + ")";
    if (top.page) text += " " + top.page->url.absoluteString();
    if (tabs->presented) {
        text += "; presents " + tabs->presented->name();
        if (tabs->presented->page) text += " " + tabs->presented->page->url.absoluteString();
    }
    for (const auto& entry : f.factory->childLog) text += "; " + entry;
    if (const auto& tagCo = f.environment->tagCommander) text += "; tagco " + describe(AppCoordinatorDestination{*tagCo});
    if (f.environment->analyticsDebuggerToggles) text += "; analytics debugger toggled";
    for (const auto& url : tabs->kowletLinks) text += "; kowlet " + url;
    if (tabs->ratingPopups) text += "; rating";
    for (const auto& url : f.system->opened) text += "; opens " + url;
    return text;
}

struct LinkRow {
    std::string link;
    std::string landing;
};

void expectLandings(const std::vector<LinkRow>& rows, const std::function<void(AppCoordinatorFixture&)>& setUp = {}) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        AppCoordinatorFixture f;
        if (setUp) setUp(f);
        f.onTabBar();
        f.link(row.link);
        EXPECT_EQ(landing(f), row.landing);
        EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), std::nullopt);
    }
}

TEST(AppCoordinatorDeepLinks, EveryHost_ReachesItsScreen) {
    expectLandings({
        {"quorvasport://", "tab 0 home"},
        {"quorvasport://home", "tab 0 home"},
        {"quorvasport://openbets", "tab 1 openbets"},
        {"quorvasport://sports", "tab 2 sports"},
        {"quorvasport://sports/sport/12", "tab 2 sports; sports .sportDetails(12)"},
        {"quorvasport://sports/comp/7", "tab 2 sports; sports .compDetails(7)"},
        {"quorvasport://sports/top-foot-euro", "tab 2 sports; sports .topFoot"},
        {"quorvasport://combibonus", "tab 3 boostedodds"},
        {"quorvasport://tombrasports", "tab 4 tombrasports"},
        {"quorvasport://tombrasports/grids", "tab 4 tombrasports; tombraSports .openGrids"},
        {"quorvasport://tombrasports/grids/L7", "tab 4 tombrasports; tombraSports .openGridsDetails(\"L7\")"},
        {"quorvasport://tombrasports/results?type=L7", "tab 4 tombrasports; tombraSports .resultsGrids(\"L7\")"},
        {"quorvasport://tombrasports/estimator", "tab 4 tombrasports; tombraSports .reportEstimator"},
        {"quorvasport://betslip", "tab 0 home; presents demat; demat popToRoot; demat .myCart(nil)"},
        {"quorvasport://betslip?bet_type=2&market_id=10",
         "tab 0 home; presents demat; demat popToRoot; demat .myCart(.boostedOdds([10]))"},
        {"quorvasport://selections", "tab 0 home; presents demat; demat popToRoot; demat .myQrCodes"},
        {"quorvasport://selections/details", "tab 0 home; presents demat; demat popToRoot; demat .firstQRCodeDetails"},
        {"quorvasport://mybets", "tab 0 home; presents demat; demat popToRoot; demat .myBets(nil)"},
        {"quorvasport://event/live/9", "tab 0 home; presents demat; demat popToRoot; demat .myBets(.detailsLive(9))"},
        {"quorvasport://event/123?marketId=45&tab=2", "tab 0 home; home .match(123, 45, 1)"},
        {"quorvasport://event/123?tab=0", "tab 0 home; home .match(123, nil, nil)"},
        {"quorvasport://scan", "tab 0 cameraAuthorization"},
        {"quorvasport://pointsofsales", "tab 0 map"},
        {"quorvasport://cookies", "tab 0 manageCookies"},
        {"quorvasport://privatelife", "tab 0 privateLifeCharter https://backend.test/pages/charte-vie-privee.html"},
        {"quorvasport://partners", "tab 0 partners https://backend.test/pages/partenaires"},
        {"quorvasport://xiti", "tab 0 home; analytics debugger toggled"},
        {"quorvasport://batch", "tab 0 home; presents batchDebugger"},
        {"quorvasport://tagco?consentVersion=4&consentDuration=13", "tab 0 home; tagco tagCoConfig(\"4\", 13)"},
        {"quorvasport://rating", "tab 0 home; rating"},
        {"quorvasport://help/combiboost", "tab 0 understandCombiBoost"},
        {"quorvasport://help/commentparier", "tab 0 howToBet"},
        {"quorvasport://promos", "tab 0 promos(all)"},
        {"quorvasport://promos?category=news&preview=P9", "tab 0 promos(news, preview P9)"},
        {"quorvasport://kowlet?url=https://www.tombra-sports.fr/kow", "tab 0 home; kowlet https://www.tombra-sports.fr/kow"},
        {"quorvasport://forum", "tab 0 forum https://backend.test/pages/forum/"},
        {"quorvasport://favorites/matchs", "tab 0 home; home .favoriteEvents"},
        {"quorvasport://webview?url=https://www.quorva.fr/aide", "tab 0 home; presents webview https://www.quorva.fr/aide"},
        {"quorvasport://settings/notif", "tab 0 forumNotificationsSettings"},
        {"quorvasport://settings/notiflive", "tab 0 liveNotificationsSettings"},
    });
}

TEST(AppCoordinatorDeepLinks, MalformedAndUnknownLinks_LeaveThePlayerWhereHeIs) {
    expectLandings({
        {"quorvasport://back", "tab 0 home"},
        {"quorvasport://unknown/path", "tab 0 home"},
        {"otherapp://sports", "tab 0 home"},
        {"quorvasport://betslip?", "tab 0 home"},
        {"quorvasport://betslip?bet_type=0&market_id=10", "tab 0 home"},
        {"quorvasport://help", "tab 0 home"},
        {"quorvasport://tagco", "tab 0 home"},
        {"quorvasport://kowlet", "tab 0 home"},
        {"quorvasport://webview?url=", "tab 0 home"},
        {"quorvasport://favorites/other", "tab 0 home"},
        {"quorvasport://settings/x", "tab 0 home"},
        {"quorvasport://sports/sport/abc", "tab 2 sports"},
        {"quorvasport://event/abc", "tab 0 home"},
    });
}

TEST(AppCoordinatorDeepLinks, SettingLinks_NeedTheDebugPermissionAndValidValues) {
    const auto disallowed = [](AppCoordinatorFixture& f) { f.environment->settingLinksAllowed = false; };
    expectLandings({
                       {"quorvasport://xiti", "tab 0 home"},
                       {"quorvasport://batch", "tab 0 home"},
                       {"quorvasport://tagco?consentVersion=4", "tab 0 home"},
                       // Links that change nothing still route; the winnings-transfer link
                       // reaches the tab bar, whose own checks keep or refuse its address.
                       {"quorvasport://kowlet?url=https://www.tombra-sports.fr/kow",
                        "tab 0 home; kowlet https://www.tombra-sports.fr/kow"},
                       {"quorvasport://sports/sport/12", "tab 2 sports; sports .sportDetails(12)"},
                   },
                   disallowed);
    expectLandings({
        // The tab bar takes every address, and its error path refuses all but https on an allowed host.
        {"quorvasport://kowlet?url=http://www.tombra-sports.fr/kow", "tab 0 home; kowlet http://www.tombra-sports.fr/kow"},
        {"quorvasport://kowlet?url=https://evil.example/kow", "tab 0 home; kowlet https://evil.example/kow"},
        {"quorvasport://kowlet?url=abc", "tab 0 home; kowlet abc"},
        {"quorvasport://kowlet?url=HTTPS://WWW.Tombra-Sports.FR/kow", "tab 0 home; kowlet HTTPS://WWW.Tombra-Sports.FR/kow"},
        {"quorvasport://tagco?consentVersion=", "tab 0 home"},
        {"quorvasport://tagco?consentDuration=-3", "tab 0 home"},
        {"quorvasport://tagco?consentDuration=inf", "tab 0 home"},
        {"quorvasport://tagco?consentDuration=6.5", "tab 0 home; tagco tagCoConfig(nil, 6.5)"},
    });
}

TEST(AppCoordinatorDeepLinks, Gates_SendThePlayerHomeOrDoNothing) {
    struct Row {
        std::string key;
        std::string link;
        std::string landing;
    };
    const std::vector<Row> rows{
        {"forum_isMenuBurgerEnabled", "quorvasport://forum", "tab 0 home"},
        {"promos_isEnabled", "quorvasport://promos?category=offers", "tab 0 home"},
        {"promos_isEnabled", "quorvasport://promos?preview=P1", "tab 2 promos(all, preview P1)"},
        {"livescore_isOddsBettingEnabled", "quorvasport://settings/notiflive", "tab 0 home"},
        {"rcd_isEnabled", "quorvasport://scan", "tab 2 sports"},
        {"forum_isMenuBurgerEnabled", "quorvasport://settings/notif", "tab 0 home"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key + " off, " + row.link);
        AppCoordinatorFixture f;
        f.config.setValue(row.key, false);
        f.onTabBar();
        // Away from home, so that a fall-back home shows.
        f.coordinator->navigate(AppDestination::Sports{});
        f.link(row.link);
        EXPECT_EQ(landing(f), row.landing);
        EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), std::nullopt);
    }

    // The forum settings open while either forum flag is on.
    AppCoordinatorFixture f;
    f.config.setValue("forum_isMenuBurgerEnabled", false);
    f.config.setValue("forum_isMatchTabEnabled", true);
    f.onTabBar();
    f.link("quorvasport://settings/notif");
    EXPECT_EQ(landing(f), "tab 0 forumNotificationsSettings");

    // The combi-boost grid follows the offer database's boost flag.
    AppCoordinatorFixture boostOff;
    boostOff.config.offerLimits().isBoostEnabled = false;
    boostOff.onTabBar();
    boostOff.link("quorvasport://help/combiboost");
    EXPECT_EQ(landing(boostOff), "tab 0 home");
}

TEST(AppCoordinatorDeepLinks, LinksNamingNoScreen_AreLoggedButBackIsSilent) {
    std::ostringstream console;
    platform::Logger::shared().removeAllSinks();
    platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::warning);
    const auto logged = [&](const std::string& link) {
        console.str("");
        AppCoordinatorFixture f;
        f.environment->settingLinksAllowed = false;
        f.onTabBar();
        f.link(link);
        platform::Logger::shared().flush();
        return console.str();
    };
    EXPECT_NE(logged("quorvasport://unknown/x").find("This deeplink doesn't exist quorvasport://unknown/x"),
              std::string::npos);
    EXPECT_EQ(logged("quorvasport://back"), "");
    EXPECT_NE(logged("quorvasport://xiti").find("Deeplink ignored (links may not change settings in this build)"),
              std::string::npos);
    platform::Logger::shared().removeAllSinks();
}

}  // namespace
}  // namespace quorva::test
