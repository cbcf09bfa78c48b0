#include "tests/app/Navigation/AppCoordinatorFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace AppDestination;

const AppCoordinatorDestination kSportsLink = Sports{SportsDestination::SportDetails{12}};

TEST(AppCoordinatorStoredDestination, LinkDuringSplash_IsRoutedWhenTheSplashHandsOverHome) {
    AppCoordinatorFixture f;
    f.coordinator->start();
    f.link("quorvasport://sports/sport/12");
    EXPECT_EQ(f.window->rootScreen(), AppScreen::Kind::splash);
    EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), kSportsLink);

    f.coordinator->navigate(Home{});
    ASSERT_NE(f.tabBar(), nullptr);
    EXPECT_EQ(f.tabBar()->selected, 2);
    EXPECT_EQ(f.factory->childLog, (std::vector<std::string>{"sports .sportDetails(12)"}));
    EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), std::nullopt);
}

TEST(AppCoordinatorStoredDestination, WithoutConsent_TheLinkWaitsForTheConsentPopin) {
    AppCoordinatorFixture f;
    f.privacy->validConsent = false;
    auto& tabs = f.onTabBar();
    f.link("quorvasport://sports/sport/12");
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), kSportsLink);

    f.coordinator->navigate(PrivacyPopin{});
    EXPECT_TRUE(f.coordinator->hasPrivacyCoordinator());
    f.privacy->validConsent = true;
    f.coordinator->privacyCoordinatorDidFinish();
    EXPECT_FALSE(f.coordinator->hasPrivacyCoordinator());
    EXPECT_EQ(tabs.selected, 2);
    EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), std::nullopt);
}

TEST(AppCoordinatorStoredDestination, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(AppCoordinatorFixture&)> act;
        std::string expectedRoot;  // "tab N" or the root screen's name
        std::optional<AppCoordinatorDestination> expectedStored;
        std::vector<std::string> expectedChildren;
    };
    const std::vector<Case> cases{
        {"stored home without child, then home: home tab, cleared",
         [](auto& f) {
             f.coordinator->start();
             f.coordinator->setStoredDeepLinkDestination(Home{});
             f.coordinator->navigate(Home{});
         },
         "tab 0", std::nullopt, {}},
        {"live details of a match without information: home, dropped",
         [](auto& f) {
             f.useCases->matchInformationAvailable = false;
             f.onTabBar();
             f.coordinator->navigate(Sports{});
             f.link("quorvasport://event/live/9");
         },
         "tab 0", std::nullopt, {}},
        {"consent values during the splash, without consent: applied at once",
         [](auto& f) {
             f.privacy->validConsent = false;
             f.coordinator->start();
             f.link("quorvasport://tagco?consentVersion=5");
         },
         "splash", std::nullopt, {}},
        {"link while onboarding is the root: waits",
         [](auto& f) {
             f.onTabBar();
             f.coordinator->navigate(Onboarding{false});
             f.link("quorvasport://openbets");
         },
         "onboarding", OpenBets{}, {}},
        {"link before anything is on screen: routed",
         [](auto& f) { f.link("quorvasport://openbets"); },
         "tab 1", std::nullopt, {}},
        {"a new link replaces the pending one",
         [](auto& f) {
             f.coordinator->start();
             f.link("quorvasport://openbets");
             f.link("quorvasport://sports/sport/12");
             f.coordinator->navigate(Home{});
         },
         "tab 2", std::nullopt, {"sports .sportDetails(12)"}},
        {"gate off: home, nothing left stored",
         [](auto& f) {
             f.config.setValue("forum_isMenuBurgerEnabled", false);
             f.onTabBar();
             f.link("quorvasport://forum");
         },
         "tab 0", std::nullopt, {}},
        {"restart keeps the pending link",
         [](auto& f) {
             f.privacy->validConsent = false;
             f.onTabBar();
             f.link("quorvasport://openbets");
             f.coordinator->restart();
         },
         "splash", OpenBets{}, {}},
        {"expiring-code notice stored by the app delegate: routed at once on the tab bar",
         [](auto& f) {
             f.onTabBar();
             f.coordinator->setStoredDeepLinkDestination(Demat{DematDestination::MyQrCodes{}});
             f.coordinator->handleStoredDeepLinkDestination();
         },
         "tab 0", std::nullopt, {"demat popToRoot", "demat .myQrCodes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppCoordinatorFixture f;
        c.act(f);
        const auto* tabs = f.tabBar();
        const std::string root =
            tabs ? "tab " + std::to_string(tabs->selected) : AppScreen{*f.window->rootScreen()}.name();
        EXPECT_EQ(root, c.expectedRoot);
        EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), c.expectedStored);
        EXPECT_EQ(f.factory->childLog, c.expectedChildren);
    }
}

TEST(AppCoordinatorStart, DarkModeSetting_SetsTheWindowStyleAndFollowsChanges) {
    const std::vector<std::pair<std::int64_t, AppInterfaceStyle>> cases{
        {0, AppInterfaceStyle::unspecified}, {1, AppInterfaceStyle::dark}, {2, AppInterfaceStyle::light},
        {7, AppInterfaceStyle::unspecified}};
    for (const auto& [setting, style] : cases) {
        SCOPED_TRACE(setting);
        AppCoordinatorFixture f;
        f.useCases->darkMode = setting;
        f.coordinator->start();
        EXPECT_TRUE(f.window->visible);
        EXPECT_EQ(f.window->style, style);
    }
    AppCoordinatorFixture f;
    f.coordinator->start();
    ASSERT_TRUE(f.useCases->darkModeObserver);
    f.useCases->darkModeObserver(1);
    EXPECT_EQ(f.window->style, AppInterfaceStyle::dark);
}

TEST(AppCoordinatorStart, Start_PaintsTheWindowNightBeforeShowingIt) {
    AppCoordinatorFixture f;
    f.coordinator->start();
    EXPECT_TRUE(f.window->visible);
    EXPECT_EQ(f.window->backgroundWhenShown, "content_Night");
}

TEST(AppCoordinatorStart, SkipSplashSetting_StartsOnHome) {
    AppCoordinatorFixture f;
    f.environment->skipSplash = true;
    f.coordinator->start();
    ASSERT_NE(f.tabBar(), nullptr);
    EXPECT_EQ(f.tabBar()->selected, 0);
}

TEST(AppCoordinatorStart, Restart_DropsTheAreaAndTheTabsAndShowsTheSplash) {
    AppCoordinatorFixture f;
    f.onTabBar();
    f.coordinator->showDemat(std::nullopt);
    const std::weak_ptr<FakeAppCoordinatorTabBar> oldTabs = f.factory->lastTabBar;
    const auto promos = f.coordinator->promosCoordinator();
    ASSERT_NE(promos, nullptr);
    f.coordinator->restart();
    EXPECT_EQ(f.window->retirements, 1);
    EXPECT_EQ(f.coordinator->promosCoordinator(), promos) << "the promotions coordinator outlives a restart";
    EXPECT_FALSE(f.coordinator->hasDematCoordinator());
    EXPECT_EQ(f.window->rootScreen(), AppScreen::Kind::splash);
    EXPECT_TRUE(oldTabs.expired()) << "the window held the only strong reference";

    f.coordinator->navigate(Home{});
    EXPECT_EQ(f.factory->tabBarsMade, 2);
}

TEST(AppCoordinatorTabs, SecondTabSwitch_ReusesTheTabBarClosesTheAreaAndTheMenuAndPopsTheStack) {
    AppCoordinatorFixture f;
    f.coordinator->start();
    f.coordinator->navigate(Sports{});
    auto& tabs = *f.tabBar();
    f.coordinator->navigate(Map{});
    tabs.selected = 2;
    tabs.stacks[2].push_back(AppScreen{AppScreen::Kind::legal});
    f.coordinator->showDemat(std::nullopt);
    const int closingsBefore = tabs.menuClosings;

    f.coordinator->navigate(Sports{});
    EXPECT_EQ(f.factory->tabBarsMade, 1);
    EXPECT_EQ(tabs.presented, std::nullopt);
    EXPECT_GT(tabs.menuClosings, closingsBefore);
    EXPECT_EQ(tabs.selected, 2);
    EXPECT_EQ(tabs.stacks[2].size(), 1u);
}

TEST(AppCoordinatorTabs, BoostedOdds_SelectsItsTabWithoutResettingTheStack) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    tabs.stacks[3].push_back(AppScreen{AppScreen::Kind::legal});
    f.coordinator->navigate(BoostedOdds{});
    EXPECT_EQ(tabs.selected, 3);
    EXPECT_EQ(tabs.stacks[3].size(), 2u);
}

TEST(AppCoordinatorTabs, PushRule_ClosesTheMenuResetsTheStackAndHidesTheTabBar) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    f.coordinator->navigate(Sports{});
    tabs.stacks[2].push_back(AppScreen{AppScreen::Kind::legal});
    const int closings = tabs.menuClosings;
    f.coordinator->navigate(Map{});
    EXPECT_EQ(tabs.menuClosings, closings + 1);
    EXPECT_EQ(tabs.stacks[2], (std::vector<AppScreen>{AppScreen{AppScreen::Kind::sportsTab}, AppScreen{AppScreen::Kind::map}}));
    EXPECT_TRUE(tabs.lastPushHidBottomBar);

    // Partners stay on the current stack with the tab bar shown.
    f.coordinator->navigate(Partners{});
    EXPECT_EQ(tabs.stacks[2].size(), 3u);
    EXPECT_FALSE(tabs.lastPushHidBottomBar);
}

TEST(AppCoordinatorScreens, ScanFollowsCameraPermission_AndKowPageNeedsAStoredAddress) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    f.coordinator->navigate(Scan{});
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::cameraAuthorization);
    f.system->cameraAuthorized = true;
    f.coordinator->navigate(Scan{});
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::scan);

    f.coordinator->navigate(Home{});
    f.coordinator->setStoredDeepLinkDestination(OpenBets{});
    f.coordinator->navigate(KowPage{});
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::homeTab);
    EXPECT_EQ(f.coordinator->storedDeepLinkDestination(), std::nullopt);
    f.useCases->kow = platform::Url("https://www.tombra-sports.fr/kow");
    f.coordinator->navigate(KowPage{});
    ASSERT_TRUE(tabs.top().page.has_value());
    EXPECT_EQ(tabs.top().page->url.absoluteString(), "https://www.tombra-sports.fr/kow");
    EXPECT_TRUE(tabs.top().page->leavesThroughCoordinator);
}

TEST(AppCoordinatorScreens, UpdatedOnboardingWithoutPages_GoesHome) {
    AppCoordinatorFixture f;
    f.useCases->livescorePages.clear();
    f.coordinator->start();
    f.coordinator->navigate(Onboarding{true});
    ASSERT_NE(f.tabBar(), nullptr);
    f.useCases->livescorePages = {OnboardingPage::livescorePac};
    f.coordinator->navigate(Onboarding{true});
    EXPECT_EQ(f.window->rootScreen(), AppScreen::Kind::onboarding);
}

TEST(AppCoordinatorScreens, OutsideAddresses_OnlyWebMailAndPhoneReachTheSystem) {
    struct Row {
        std::string address;
        bool opened;
    };
    const std::vector<Row> rows{{"https://www.quorva.fr/jeu-responsable", true}, {"HTTP://example.com", false},
                                {"mailto:aide@quorva.fr", true},                 {"tel:+33100000000", true},
                                {"file:///etc/passwd", false},                   {"javascript:alert(1)", false},
                                {"intent://x", false},                           {"smb://partage.example/public", false},
                                {"quorva-inconnu://ouvrir", false},              {"https://a@evil.example/", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        AppCoordinatorFixture f;
        f.onTabBar();
        EXPECT_FALSE(f.coordinator->webPageShouldNavigate(platform::Url(row.address)));
        EXPECT_EQ(f.system->opened, row.opened ? std::vector<std::string>{row.address} : std::vector<std::string>{});
    }
    // The app's own links leaving a page are routed in the app.
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    EXPECT_FALSE(f.coordinator->webPageShouldNavigate(platform::Url("quorvasport://openbets")));
    EXPECT_TRUE(f.system->opened.empty());
    EXPECT_EQ(tabs.selected, 1);
}

TEST(AppCoordinatorTabs, CartOriginAndFloatingButton_FollowTheTopScreen) {
    const std::vector<std::pair<std::optional<AppScreenIdentity>, CartOrigin>> origins{
        {AppScreenIdentity::home, CartOrigin::home},         {AppScreenIdentity::openBets, CartOrigin::openBets},
        {AppScreenIdentity::match, CartOrigin::match},       {AppScreenIdentity::sports, CartOrigin::sports},
        {AppScreenIdentity::sportDetails, CartOrigin::sports}, {AppScreenIdentity::boostedOdds, CartOrigin::boostedOdds},
        {AppScreenIdentity::tombraSports, CartOrigin::pool}, {AppScreenIdentity::other, CartOrigin::none},
        {std::nullopt, CartOrigin::none}};
    AppCoordinatorFixture f;
    EXPECT_EQ(f.coordinator->currentCartOrigin(), CartOrigin::none);
    auto& tabs = f.onTabBar();
    for (const auto& [top, origin] : origins) {
        tabs.topIdentity = top;
        EXPECT_EQ(f.coordinator->currentCartOrigin(), origin);
    }

    const std::vector<std::tuple<AppScreenIdentity, bool, bool>> shown{
        {AppScreenIdentity::other, true, true},          {AppScreenIdentity::other, false, false},
        {AppScreenIdentity::match, false, true},         {AppScreenIdentity::sportDetails, false, true},
        {AppScreenIdentity::favoriteEvents, false, true}, {AppScreenIdentity::sports, false, false}};
    for (const auto& [screen, isRoot, visible] : shown) {
        f.coordinator->tabStackWillShow(screen, isRoot);
        EXPECT_EQ(tabs.floatingButtonVisible, visible);
    }
}

// MARK: - Bet-slip area

TEST(AppCoordinatorDemat, Closing_AnnouncesWillCloseBeforeDidCloseHoweverTheDismissalEnds) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "dismissal ends later" : "dismissal ends within the call");
        AppCoordinatorFixture f;
        auto observer = std::make_shared<RecordingDematObserver>();
        f.broadcaster->registerObserver<DematObserving>(observer);
        auto& tabs = f.onTabBar();
        tabs.holdsDismissals = held;
        f.coordinator->showDemat(std::nullopt);
        f.coordinator->closeDemat();
        EXPECT_FALSE(f.coordinator->hasDematCoordinator());
        for (auto& completion : tabs.heldCompletions) completion();
        EXPECT_EQ(observer->events, (std::vector<std::string>{"willClose", "didClose"}));

        f.coordinator->closeDemat();  // nothing is up: nothing announced
        EXPECT_EQ(observer->events.size(), 2u);
    }
}

TEST(AppCoordinatorDemat, SwipeDown_ClearsTheAreaBeforeDidClose) {
    AppCoordinatorFixture f;
    f.onTabBar();
    f.coordinator->showDemat(std::nullopt);
    struct Observer : DematObserving {
        AppCoordinator* coordinator = nullptr;
        std::vector<std::string> events;
        void dematWillClose() override { events.push_back(coordinator->hasDematCoordinator() ? "will, area" : "will"); }
        void dematDidClose() override { events.push_back(coordinator->hasDematCoordinator() ? "did, area" : "did"); }
    };
    auto observer = std::make_shared<Observer>();
    observer->coordinator = f.coordinator.get();
    f.broadcaster->registerObserver<DematObserving>(observer);
    f.coordinator->dematAreaWillDismiss();
    f.coordinator->dematAreaDidDismiss();
    EXPECT_EQ(observer->events, (std::vector<std::string>{"will, area", "did"}));
}

TEST(AppCoordinatorDemat, WhileUp_ALinkNavigatesInsideWithoutPresentingAgain) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    f.coordinator->showDemat(std::nullopt);
    f.coordinator->showDemat(std::nullopt);  // the floating button again
    f.link("quorvasport://selections");
    EXPECT_EQ(tabs.presentations, 1);
    EXPECT_EQ(f.factory->dematAreasMade, 1);
    EXPECT_EQ(f.factory->childLog,
              (std::vector<std::string>{"demat popToRoot", "demat popToRoot", "demat .myQrCodes"}));
}

// The notification pop-ins' settings button: on the desktop, the code list whose reminder
// switch allows the app's notifications, from a tab or from inside the bet-slip area.
TEST(AppCoordinatorDemat, SystemNotificationSettings_OpenTheCodeListOfTheArea) {
    for (const bool areaUp : {false, true}) {
        SCOPED_TRACE(areaUp ? "from my bets, in the area" : "from a tab");
        AppCoordinatorFixture f;
        auto& tabs = f.onTabBar();
        if (areaUp) f.coordinator->showDemat(std::nullopt);
        f.factory->childLog.clear();
        f.coordinator->navigate(SystemNotificationSettings{});
        EXPECT_EQ(tabs.presentedScreen(), AppScreen::Kind::dematArea);
        EXPECT_EQ(tabs.presentations, 1);
        EXPECT_EQ(f.factory->childLog, (std::vector<std::string>{"demat popToRoot", "demat .myQrCodes"}));
        EXPECT_EQ(f.system->settingsOpenings, 0);
    }
}

// Without a coordinator for the area, nothing is presented however the area is asked for.
TEST(AppCoordinatorDemat, WithoutItsCoordinator_TheAreaDoesNotOpen) {
    AppCoordinatorFixture f;
    f.factory->hasDematArea = false;
    auto& tabs = f.onTabBar();
    f.coordinator->showDemat(std::nullopt);
    f.link("quorvasport://betslip");
    f.coordinator->navigate(SystemNotificationSettings{});
    EXPECT_EQ(tabs.presented, std::nullopt);
    EXPECT_EQ(tabs.presentations, 0);
    EXPECT_EQ(tabs.selected, 0);
}

TEST(AppCoordinatorDemat, OverAModalPage_DismissesThePageFirst) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    tabs.holdsDismissals = true;
    f.link("quorvasport://webview?url=https://www.quorva.fr/aide");
    f.coordinator->showDemat(std::nullopt);
    EXPECT_EQ(tabs.presented, std::nullopt);
    EXPECT_EQ(f.factory->dematAreasMade, 0);
    ASSERT_EQ(tabs.heldCompletions.size(), 1u);
    tabs.heldCompletions.front()();
    EXPECT_EQ(tabs.presentedScreen(), AppScreen::Kind::dematArea);
}

// MARK: - Web pages

// Links to pages that come while the page shown is still on its way out: one dismissal, and
// once it has ended the last link's page, presented once; a bet-slip link or a tab's link that
// comes meanwhile replaces the page waiting.
TEST(AppCoordinatorWebPages, LinksWhileADismissalIsOnItsWay_TheLastOneWaitsForIt) {
    const std::string first = "quorvasport://webview?url=https://www.quorva.fr/aide";
    const struct {
        const char* name;
        std::vector<std::string> meanwhile;
        std::optional<AppScreen::Kind> shownAfter;
        std::string pageAfter;
        int tabAfter;
    } cases[] = {
        {"pages", {"quorvasport://webview?url=https://www.quorva.fr/b", "quorvasport://webview?url=https://www.quorva.fr/c",
                   "quorvasport://webview?url=https://www.quorva.fr/d"},
         AppScreen::Kind::webview, "https://www.quorva.fr/d", 0},
        {"a page, then the bet-slip area", {"quorvasport://webview?url=https://www.quorva.fr/b", "quorvasport://betslip"},
         AppScreen::Kind::dematArea, "", 0},
        {"the bet-slip area, then a page", {"quorvasport://betslip", "quorvasport://webview?url=https://www.quorva.fr/c"},
         AppScreen::Kind::webview, "https://www.quorva.fr/c", 0},
        {"a page, then a tab", {"quorvasport://webview?url=https://www.quorva.fr/b", "quorvasport://openbets"},
         std::nullopt, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppCoordinatorFixture f;
        auto& tabs = f.onTabBar();
        tabs.holdsDismissals = true;
        tabs.namesPresentedUntilDismissed = true;
        f.link(first);
        ASSERT_EQ(tabs.presentations, 1);
        for (const auto& link : c.meanwhile) f.link(link);
        EXPECT_EQ(tabs.dismissals, 1) << "one dismissal for them all";
        EXPECT_EQ(tabs.presentations, 1) << "nothing presented over the leaving page";
        tabs.endDismissals();
        EXPECT_EQ(tabs.presentedScreen(), c.shownAfter);
        EXPECT_EQ(tabs.presentations, c.shownAfter ? 2 : 1);
        if (!c.pageAfter.empty()) {
            ASSERT_TRUE(tabs.presented && tabs.presented->page);
            EXPECT_EQ(tabs.presented->page->url.absoluteString(), c.pageAfter);
        }
        EXPECT_EQ(tabs.selected, c.tabAfter);
        EXPECT_TRUE(tabs.heldCompletions.empty());
    }
}

// A dismissal that ends within the call while the screen is still named (nothing was left to
// dismiss) does not start the navigation over and over: the link is dropped, the app goes on.
TEST(AppCoordinatorWebPages, DismissalEndingAtOnceWithTheScreenStillThere_DoesNotLoop) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    tabs.namesPresentedUntilDismissed = true;
    f.link("quorvasport://webview?url=https://www.quorva.fr/aide");
    ASSERT_EQ(tabs.presentations, 1);
    f.link("quorvasport://webview?url=https://www.quorva.fr/b");
    f.link("quorvasport://betslip");
    EXPECT_EQ(tabs.dismissals, 2);
    EXPECT_EQ(tabs.presentations, 1);
    // Once the screen has really gone, links work again.
    tabs.namesPresentedUntilDismissed = false;
    f.link("quorvasport://webview?url=https://www.quorva.fr/c");
    ASSERT_TRUE(tabs.presented && tabs.presented->page);
    EXPECT_EQ(tabs.presented->page->url.absoluteString(), "https://www.quorva.fr/c");
}

// MARK: - Consent

TEST(AppCoordinatorConsent, PrivacyPages_GoThroughThePopinWhileItIsUp) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    f.coordinator->navigate(PrivacyPopin{});
    EXPECT_EQ(tabs.presentedScreen(), AppScreen::Kind::privacyPopin);
    // Home asking again while it shows adds no second pop-in.
    const int presentations = tabs.presentations;
    f.coordinator->navigate(PrivacyPopin{});
    EXPECT_EQ(tabs.presentations, presentations);
    f.coordinator->navigate(ManageCookies{});
    f.coordinator->navigate(PrivateLifeCharter{});
    EXPECT_EQ(f.factory->childLog, (std::vector<std::string>{"privacy page 2", "privacy page 0"}));
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::homeTab);

    f.coordinator->privacyCoordinatorDidFinish();
    f.coordinator->navigate(ManageCookies{});
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::manageCookies);
    EXPECT_TRUE(f.window->rootIs(tabs));
}

// From the menu the app coordinator is the cookie settings' coordinator: its pages go on the
// selected tab, and leaving pops the settings and asks for the notification permission later.
TEST(AppCoordinatorConsent, WithoutPopin_TheCoordinatorServesThePrivacyPagesOnTheSelectedTab) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    PrivacyCoordinatorProtocol& privacy = *f.coordinator;
    privacy.navigate(PrivacyDestination::manageCookies);
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::manageCookies);
    privacy.navigate(PrivacyDestination::partners);
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::partners);
    privacy.navigate(PrivacyDestination::privateLifeCharter);
    EXPECT_EQ(tabs.top().kind, AppScreen::Kind::privateLifeCharter);
    const auto depth = tabs.stacks.at(tabs.selected).size();

    privacy.dismiss();
    EXPECT_EQ(tabs.stacks.at(tabs.selected).size(), depth - 1);
    f.queue->runUntilIdle();
    EXPECT_EQ(f.privacy->permissionRequests, 0);
    f.queue->advance(std::chrono::milliseconds(300));
    EXPECT_EQ(f.privacy->permissionRequests, 1);
    EXPECT_TRUE(f.factory->childLog.empty());
}

TEST(AppCoordinatorConsent, NotificationPermission_AlertOnlyAfterAnOptInWhileDenied) {
    struct Case {
        const char* name;
        OptinState pushAdaptation;
        int status;
        bool alert;
    };
    for (const auto& c : {Case{"opt-in, denied", OptinState::optin, 2, true},
                          Case{"opt-in, authorised", OptinState::optin, 1, false},
                          Case{"opt-out, denied", OptinState::optout, 2, false}}) {
        SCOPED_TRACE(c.name);
        AppCoordinatorFixture f;
        auto& tabs = f.onTabBar();
        f.privacy->optins.pushAdaptation = c.pushAdaptation;
        f.system->notificationStatus = c.status;
        f.coordinator->privacyCoordinatorDidFinish();
        f.queue->runUntilIdle();
        EXPECT_EQ(f.privacy->permissionRequests, 0) << "asked 0.3 s later";
        f.queue->advance(std::chrono::milliseconds(300));
        EXPECT_EQ(f.privacy->permissionRequests, 1);
        EXPECT_EQ(tabs.alertTitles.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            tabs.alertPrimaryAction();
            EXPECT_EQ(f.system->settingsOpenings, 1);
        }
    }
}

}  // namespace
}  // namespace quorva::test
