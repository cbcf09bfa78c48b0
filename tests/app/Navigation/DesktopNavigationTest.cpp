#include "app/Navigation/DesktopNavigation.h"
#include "app/Navigation/FeatureScreens.h"
#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Utils/Resources/R.h"

#include "app/Navigation/TabBar/ZNTTabBarPresenter.h"

#include "tests/Support/Fakes/FakeAppRatingUseCase.h"
#include "tests/Support/Fakes/FakeObsolescenceUseCase.h"
#include "tests/Support/Fakes/FakeScreen.h"
#include "tests/Support/Fakes/RecordingTabBarClickTracking.h"
#include "tests/Support/Fakes/RecordingTabBarEffects.h"

#include "app/Utils/Navigation/WebView/WebViewTrackingUseCase.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Navigation/AppCoordinatorFixture.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/net/LocalSocket.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtNetwork/QLocalSocket>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace quorva::test {
namespace {

struct ApplicationFirst {
    ApplicationFirst() { testsupport::ensureApplication(); }
};

// The running program's navigation on a real window, its plain collaborators faked: its
// screens are plain pages and its child coordinators record where they were sent.
class DesktopNavigationTest : public ::testing::Test, private ApplicationFirst {
protected:
    DesktopNavigationTest() {
        ZNTDesignSystem::testing::ensureFonts();
        window.resize(390, 844);
        DesktopNavigation::TabBarServices tabBar{[this] {
                                                     return std::make_shared<ZNTTabBarPresenter>(ZNTTabBarPresenter::Dependencies{
                                                         rating, effects, effects, obsolescence, fakes.config.configuration,
                                                         fakes.useCases, effects});
                                                 },
                                                 clicks};
        navigation = std::make_unique<DesktopNavigation>(
            window,
            AppCoordinator::Dependencies{fakes.privacy, fakes.config.configuration, fakes.useCases, fakes.environment,
                                         fakes.useCases, fakes.useCases, fakes.useCases, nullptr, nullptr, nullptr,
                                         fakes.broadcaster, fakes.queue},
            tabBar);
        registerFakeScreens(navigation->screens(), navigation->coordinator());
        const auto recording = [this](const auto&) { return std::make_shared<RecordingChildCoordinator>(childLog); };
        navigation->setHomeCoordinatorBuilder(recording);
        navigation->setTombraSportsCoordinatorBuilder(recording);
        navigation->setDematCoordinatorBuilder([this] { return std::make_shared<RecordingChildCoordinator>(childLog); });
    }

    // The tab bar once the splash has handed over.
    platform::ui::TabBarController* startedTabBar() {
        navigation->coordinator()->start();
        const bool handedOver = testsupport::processEventsUntil([this] {
            return dynamic_cast<platform::ui::TabBarController*>(window.rootViewController().get()) != nullptr;
        });
        EXPECT_TRUE(handedOver);
        return dynamic_cast<platform::ui::TabBarController*>(window.rootViewController().get());
    }

    // The page of the screen named `name` ("map"), when it shows.
    QWidget* shownScreen(const std::string& name) { return shown(FakeScreen::identifier(name)); }

    QWidget* shown(const std::string& identifier) {
        auto* widget = platform::ui::findByAccessibilityIdentifier<QWidget>(&window, identifier);
        return widget && widget->isVisible() ? widget : nullptr;
    }

    template <typename Widget = QAbstractButton>
    Widget* find(const std::string& identifier) {
        return platform::ui::findByAccessibilityIdentifier<Widget>(&window, identifier);
    }

    testsupport::ShortAnimations animations;
    AppCoordinatorFixture fakes;
    std::shared_ptr<RecordingTabBarClickTracking> clicks = std::make_shared<RecordingTabBarClickTracking>();
    std::shared_ptr<FakeAppRatingUseCase> rating = std::make_shared<FakeAppRatingUseCase>();
    std::shared_ptr<FakeObsolescenceUseCase> obsolescence = std::make_shared<FakeObsolescenceUseCase>();
    std::shared_ptr<RecordingTabBarEffects> effects = std::make_shared<RecordingTabBarEffects>();
    std::vector<std::string> childLog;
    platform::ui::Window window;
    std::unique_ptr<DesktopNavigation> navigation;
};

TEST_F(DesktopNavigationTest, Start_ShowsFiveTabsAndATapSwitchesThem) {
    auto* tabs = startedTabBar();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->viewControllers().size(), 5u);
    EXPECT_NE(shownScreen("home"), nullptr);

    auto* item = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&window, "vod.evidavozide.sports.tabbar.item");
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_NE(shownScreen("sports"), nullptr);
}

TEST_F(DesktopNavigationTest, TabBar_IsTheAppsOwn_ItsBurgerOpensTheMenuAndTheCoordinatorClosesIt) {
    auto* tabs = dynamic_cast<ZNTTabBarController*>(startedTabBar());
    ASSERT_NE(tabs, nullptr);
    for (std::size_t i = 0; i < kAllTabBarItemTypes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(dynamic_cast<ZNTNavigationController*>(tabs->viewControllers()[i].get()), nullptr);
        auto* item = find(accessibilityIdentifier(kAllTabBarItemTypes[i]));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text().toStdString(), title(kAllTabBarItemTypes[i]));
    }

    auto* burger = find(kMenuBurgerButtonIdentifier);
    ASSERT_TRUE(burger != nullptr && burger->isVisible());
    QTest::mouseClick(burger, Qt::LeftButton);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return tabs->menuOriginX() == 0; })) << "the menu slides in";

    // A destination from the menu closes it and lands on the selected tab.
    navigation->coordinator()->navigate(AppDestination::Map{});
    EXPECT_LT(tabs->menuOriginX(), 0);
    EXPECT_NE(shownScreen("map"), nullptr);
}

TEST_F(DesktopNavigationTest, RatingDestination_AsksThroughTheTabBarAndTheAnswerReachesItsPresenter) {
    ASSERT_NE(startedTabBar(), nullptr);
    navigation->coordinator()->navigate(AppDestination::Rating{});
    auto* yes = find("alert.action.0");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->text().toStdString(), R::string::appRating::firstPopupButtonsYes());
    QTest::mouseClick(yes, Qt::LeftButton);
    // The answer goes once the question has faded out.
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !effects->effects.empty(); }));
    EXPECT_EQ(effects->effects, (std::vector<std::string>{"click oui"}));
}

TEST_F(DesktopNavigationTest, KowletLink_ItsPopInsRouteBackThroughTheCoordinatorOnceGone) {
    struct Case {
        const char* name;
        bool enabled;
        std::string title;
        std::string primary;
        int selectedAfterLink;
        bool pageShownAfterPrimary;
    };
    for (const Case& c : {Case{"enabled", true, R::string::kow::popupTitle(), R::string::kow::popupGo(), 2, true},
                          Case{"disabled", false, R::string::kow::errorTitle(), R::string::kow::popupCancel(), 0, false}}) {
        SCOPED_TRACE(c.name);
        fakes.config.setValue("kowlet_isEnabled", c.enabled);
        fakes.useCases->kow.reset();
        auto* tabs = startedTabBar();
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(find("vod.evidavozide.sports.tabbar.item"), Qt::LeftButton);

        navigation->coordinator()->navigate(AppDestination::KowLink{"https://www.tombra-sports.fr/t"});
        EXPECT_EQ(tabs->selectedIndex(), c.selectedAfterLink);
        auto* title = find<QLabel>("errorAlert.title");
        ASSERT_TRUE(title != nullptr && title->isVisible());
        EXPECT_EQ(title->text().toStdString(), c.title);
        auto* primary = find("errorAlert.primaryButton");
        ASSERT_NE(primary, nullptr);
        EXPECT_EQ(primary->text(), QString::fromStdString(c.primary).toUpper());
        QTest::mouseClick(primary, Qt::LeftButton);

        EXPECT_TRUE(testsupport::processEventsUntil([&] { return shown("errorAlert.title") == nullptr; }));
        EXPECT_EQ(shownScreen("kowPage") != nullptr, c.pageShownAfterPrimary);
        EXPECT_EQ(fakes.useCases->kow.has_value(), c.enabled);
        EXPECT_EQ(tabs->presentedViewController(), nullptr);
    }
}

TEST_F(DesktopNavigationTest, CoordinatorMessagePopIn_RunsThePrimaryActionBeforeItGoes) {
    ASSERT_NE(startedTabBar(), nullptr);
    const auto tabs = navigation->coordinator()->tabBar();
    for (const char* button : {"errorAlert.primaryButton", "errorAlert.secondaryButton"}) {
        SCOPED_TRACE(button);
        std::vector<bool> primaryRanWhileShown;
        tabs->showErrorAlert("Notifications", "Autorisez-les dans les réglages.", "Réglages",
                             [&] { primaryRanWhileShown.push_back(shown("errorAlert.title") != nullptr); }, "Annuler");
        ASSERT_NE(find<QLabel>("errorAlert.title"), nullptr);
        EXPECT_EQ(find("errorAlert.secondaryButton")->text(), "ANNULER");
        QTest::mouseClick(find(button), Qt::LeftButton);
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return shown("errorAlert.title") == nullptr; }));
        EXPECT_EQ(primaryRanWhileShown,
                  std::string(button) == "errorAlert.primaryButton" ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

TEST_F(DesktopNavigationTest, Links_ReachTheirScreens) {
    auto* tabs = startedTabBar();
    ASSERT_NE(tabs, nullptr);
    navigation->coordinator()->handleDeepLink(platform::Url("quorvasport://tombrasports/grids"));
    EXPECT_EQ(tabs->selectedIndex(), 4);
    ASSERT_FALSE(childLog.empty());
    EXPECT_EQ(childLog.back(), "tombraSports .openGrids");
    EXPECT_NE(shownScreen("tombrasports"), nullptr);

    // The sports tab has its own coordinator: a sport the offer does not hold leaves the tab's root.
    navigation->coordinator()->handleDeepLink(platform::Url("quorvasport://sports/sport/12"));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(shownScreen("child"), nullptr);
    EXPECT_NE(shownScreen("sports"), nullptr);

    navigation->coordinator()->handleDeepLink(platform::Url("quorvasport://pointsofsales"));
    EXPECT_NE(shownScreen("map"), nullptr);
    EXPECT_EQ(navigation->coordinator()->currentCartOrigin(), CartOrigin::none);

    navigation->coordinator()->handleDeepLink(platform::Url("quorvasport://betslip"));
    EXPECT_NE(shownScreen("demat"), nullptr);
    EXPECT_EQ(childLog.back(), "demat .myCart(nil)");
    navigation->coordinator()->closeDemat();
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return shownScreen("demat") == nullptr; }));
}

// A screen nobody registered, or whose builder makes nothing, is not shown: what the window
// shows stays, and a tab whose root cannot be made keeps its place, empty.
TEST_F(DesktopNavigationTest, ScreenThatCannotBeMade_IsNotShown_AndWhatShowsStays) {
    const auto none = [](const AppScreen&) { return std::shared_ptr<platform::ui::ViewController>(); };
    for (const auto kind : {AppScreen::Kind::homeTab, AppScreen::Kind::map, AppScreen::Kind::dematArea}) {
        navigation->screens().registerBuilder(kind, none);
    }
    auto* tabs = startedTabBar();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->viewControllers().size(), 5u);
    EXPECT_EQ(shownScreen("home"), nullptr);
    QTest::mouseClick(find("vod.evidavozide.sports.tabbar.item"), Qt::LeftButton);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_NE(shownScreen("sports"), nullptr) << "the tabs after the empty one keep their places";

    const auto* stack = dynamic_cast<platform::ui::NavigationController*>(tabs->selectedViewController());
    ASSERT_NE(stack, nullptr);
    navigation->coordinator()->navigate(AppDestination::Map{});
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_NE(shownScreen("sports"), nullptr);

    navigation->coordinator()->handleDeepLink(platform::Url("quorvasport://betslip"));
    EXPECT_TRUE(testsupport::processEventsUntil([] { return testsupport::animationsAtRest(); }));
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    EXPECT_NE(shownScreen("sports"), nullptr);
}

TEST_F(DesktopNavigationTest, StartScreenThatCannotBeMade_LeavesTheWindowAsItIs) {
    for (const auto kind : {AppScreen::Kind::splash, AppScreen::Kind::onboarding}) {
        navigation->screens().registerBuilder(kind, [](const AppScreen&) { return std::shared_ptr<platform::ui::ViewController>(); });
    }
    navigation->coordinator()->start();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.rootViewController(), nullptr);
}

TEST_F(DesktopNavigationTest, LinkHandedToTheRunningInstance_ReachesItsCoordinator) {
    TemporaryDirectory folder;
    const QString socketName = QString::fromStdString((folder.path() / "links.socket").string());
    auto* tabs = startedTabBar();
    ASSERT_NE(tabs, nullptr);

    LinkHandOff running(socketName);
    std::vector<std::string> received;
    ASSERT_TRUE(running.listen([&](const std::string& link) {
        received.push_back(link);
        navigation->coordinator()->handleDeepLink(platform::Url(link));
    }));

    LinkHandOff secondStart(socketName);
    ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://openbets"));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return tabs->selectedIndex() == 1; }));

    // An oversized message is cut off without wedging the receiver.
    QLocalSocket flood;
    flood.connectToServer(socketName);
    ASSERT_TRUE(flood.waitForConnected(2000));
    flood.write(QByteArray(static_cast<int>(LinkHandOff::kMaximumLinkBytes) * 4, 'a'));
    flood.waitForBytesWritten(2000);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return flood.state() == QLocalSocket::UnconnectedState; }));

    EXPECT_FALSE(secondStart.sendToRunningInstance("quorvasport://home\nquorvasport://scan"));
    ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://combibonus"));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return tabs->selectedIndex() == 3; }));
    EXPECT_EQ(received, (std::vector<std::string>{"quorvasport://openbets", "quorvasport://combibonus"}));
}

// The web pages the coordinator opens, over pages the backend stand-in serves, with the
// animations of a player's run (shortened).
class DesktopNavigationWebPageTest : public DesktopNavigationTest {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start(); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }

    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << "backend not started: " << testsupport::SuiteBackend::startError;
        pages.setValue("webviewAllowlist", platform::JsonValue::array({"127.0.0.1"}));
        navigation->screens().registerBuilder(AppScreen::Kind::webview, [this](const AppScreen& screen) {
            auto page = makeWebPage(screen, fakes.queue,
                                    std::make_shared<ZNTWebViewPresenter>(
                                        // The backend serves its pages over plain http on this machine.
                                        std::make_shared<ZNTWebViewUseCase>(pages.configuration,
                                                                            ZNTWebViewUseCase::Settings{true}),
                                        std::make_shared<WebViewTrackingUseCase>(WebViewTrackingSources{
                                            [] { return std::string(); }, [] { return std::nullopt; },
                                            [] { return std::string(); }, [] { return std::string("{}"); },
                                            [] { return std::nullopt; }})),
                                    nullptr);
            // Made before its appearance, to count the first load too.
            QObject::connect(&page->makeWebViewIfNeeded(), &platform::ui::WebView::navigationEnded,
                             [this](bool ok) { loaded = ok; });
            return std::shared_ptr<platform::ui::ViewController>(page);
        });
    }

    // The modal page once its content has loaded and its presentation has ended.
    std::shared_ptr<ZNTWebViewController> openModalPage(ZNTTabBarController& tabs) {
        navigation->coordinator()->navigate(AppDestination::Webview{platform::Url(testsupport::SuiteBackend::url() + "/pages/info")});
        std::shared_ptr<ZNTWebViewController> page;
        EXPECT_TRUE(testsupport::processEventsUntil(
            [&] {
                const auto stack = std::dynamic_pointer_cast<platform::ui::NavigationController>(tabs.presentedViewController());
                page = stack && !stack->viewControllers().empty()
                           ? std::dynamic_pointer_cast<ZNTWebViewController>(stack->viewControllers().front())
                           : nullptr;
                return page && page->appearanceState() == platform::ui::AppearanceState::appeared && loaded;
            },
            30000));
        return page;
    }

    test::InMemoryConfiguration pages;
    bool loaded = false;
};

TEST_F(DesktopNavigationWebPageTest, ModalPage_CoversTheTabsWithoutABarAndItsCloseBarClosesIt) {
    auto* tabs = dynamic_cast<ZNTTabBarController*>(startedTabBar());
    ASSERT_NE(tabs, nullptr);
    const auto page = openModalPage(*tabs);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->navigationController()->isNavigationBarHidden(), true);
    EXPECT_EQ(shown("vod.evidavozide.home.tabbar.item"), nullptr);
    std::optional<QString> title;
    page->webView()->evaluateJavaScript("document.getElementById('title').textContent",
                                        [&](const QVariant& result) { title = result.toString(); });
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return title.has_value(); }));
    EXPECT_EQ(*title, "Informations");

    // The band's right end, where the slope is highest, is the bar's own.
    auto* close = shown("vod.evidavozide.webview.closeButton");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(close->width() - 10, close->height() - 10));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return tabs->presentedViewController() == nullptr; }));
    EXPECT_EQ(page->appearanceState(), platform::ui::AppearanceState::disappeared);
    EXPECT_NE(shown("vod.evidavozide.home.tabbar.item"), nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

TEST_F(DesktopNavigationWebPageTest, TabLink_WhileTheModalPageShows_DismissesItAndShowsTheTab) {
    auto* tabs = dynamic_cast<ZNTTabBarController*>(startedTabBar());
    ASSERT_NE(tabs, nullptr);
    struct Case {
        const char* link;
        int tab;
        const char* root;
    };
    for (const Case& c : {Case{"quorvasport://sports", 2, "sports"}, Case{"quorvasport://openbets", 1, "openbets"},
                          Case{"quorvasport://home", 0, "home"}}) {
        SCOPED_TRACE(c.link);
        loaded = false;
        const auto page = openModalPage(*tabs);
        ASSERT_NE(page, nullptr);
        navigation->coordinator()->handleDeepLink(platform::Url(c.link));
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return tabs->presentedViewController() == nullptr; }));
        EXPECT_EQ(page->appearanceState(), platform::ui::AppearanceState::disappeared);
        EXPECT_EQ(tabs->selectedIndex(), c.tab);
        EXPECT_NE(shownScreen(c.root), nullptr);
        EXPECT_EQ(shown("vod.evidavozide.webview.closeButton"), nullptr);
    }
}

TEST(DesktopNavigationWebPage, Builder_KeepsTheDelegateForThePagesLife) {
    // The web engine refuses its sandbox to root, which test machines often are.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    testsupport::ensureApplication();
    struct Recording final : ZNTWebViewControllerDelegate {
        bool webViewControllerShouldNavigateTo(ZNTWebViewController&, const platform::Url& url) override {
            asked->push_back(url.absoluteString());
            return false;
        }
        std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>();
    };
    auto delegate = std::make_shared<Recording>();
    const auto asked = delegate->asked;
    const AppScreen screen{AppScreen::Kind::partners, {}, WebPageModel{platform::Url("https://quorva.test/partenaires"), std::nullopt, std::nullopt, std::nullopt}};
    auto page = makeWebPage(screen, std::make_shared<platform::ManualQueue>(), nullptr, std::move(delegate));
    ASSERT_NE(page, nullptr);
    // Only the page holds the delegate now: it still answers for every clicked address but the page's own.
    EXPECT_TRUE(page->shouldNavigate({platform::Url("https://quorva.test/partenaires"), true, false}));
    EXPECT_FALSE(page->shouldNavigate({platform::Url("https://www.example.org/"), true, true}));
    EXPECT_EQ(*asked, std::vector<std::string>{"https://www.example.org/"});
}

TEST(LinkHandOff, SocketOwnership_OnlyALiveInstanceTakesLinks) {
    testsupport::ensureApplication();
    TemporaryDirectory folder;
    LinkHandOff alone(QString::fromStdString((folder.path() / "links.socket").string()));
    EXPECT_FALSE(alone.sendToRunningInstance("quorvasport://openbets"));
    // A socket file left by an instance that died is taken over.
    writeTextFile(folder.path() / "stale.socket", "");
    LinkHandOff next(QString::fromStdString((folder.path() / "stale.socket").string()));
    EXPECT_TRUE(next.listen([](const std::string&) {}));
    // A live one keeps its socket.
    LinkHandOff third(QString::fromStdString((folder.path() / "stale.socket").string()));
    EXPECT_FALSE(third.listen([](const std::string&) {}));
    EXPECT_TRUE(third.sendToRunningInstance("quorvasport://home"));
}

// The receiver's bounds: a silent peer is cut off at its deadline, peers past the cap wait in
// the socket's queue, and a burst of links is passed on once, as its last link.
TEST(LinkHandOff, Receiver_CutsSilentPeers_CapsOpenOnes_AndCoalescesABurst) {
    testsupport::ensureApplication();
    TemporaryDirectory folder;
    const std::string path = (folder.path() / "links.socket").string();
    LinkHandOff::Limits limits;
    limits.peerDeadline = std::chrono::milliseconds(200);
    limits.maximumPeers = 2;
    limits.burst = std::chrono::milliseconds(300);
    limits.longestBurst = std::chrono::seconds(30);
    LinkHandOff running(QString::fromStdString(path), limits);
    std::vector<std::string> received;
    // Deadlines and bursts run on a clock of the test's: a busy machine cannot split a burst
    // or cut a peer off early. The clock moves a burst's length at each turn of the run loop.
    const auto timers = std::make_shared<platform::ManualQueue>();
    ASSERT_TRUE(running.listen([&](const std::string& link) { received.push_back(link); }, timers));
    const auto passedOn = [&] {
        return testsupport::processEventsUntil([&] {
            if (received.empty()) timers->advance(limits.burst);
            return !received.empty();
        });
    };

    // Two silent peers fill the receiver; a third start's link does not wait behind them, and
    // the silent ones are cut off by their deadline or to make room.
    auto silentA = platform::LocalSocket::connect(path, std::chrono::seconds(2));
    auto silentB = platform::LocalSocket::connect(path, std::chrono::seconds(2));
    ASSERT_TRUE(silentA && silentB);
    auto waiting = platform::LocalSocket::connect(path, std::chrono::seconds(2));
    ASSERT_TRUE(waiting && waiting->writeAll("quorvasport://openbets\n"));
    ASSERT_TRUE(passedOn());
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://openbets"});
    std::string rest;
    EXPECT_FALSE(silentA->readAvailable(rest, 16)) << "a silent peer is closed on";

    // A burst: only its last link goes on, and a request to come forward yields to a link.
    received.clear();
    for (const char* message : {"quorvasport://home", "", "quorvasport://scan", "quorvasport://combibonus", ""}) {
        auto start = platform::LocalSocket::connect(path, std::chrono::seconds(2));
        ASSERT_TRUE(start && start->writeAll(std::string(message) + "\n"));
    }
    ASSERT_TRUE(passedOn());
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://combibonus"});
    // A message after the first on one connection is not read.
    received.clear();
    auto chatty = platform::LocalSocket::connect(path, std::chrono::seconds(2));
    ASSERT_TRUE(chatty && chatty->writeAll("quorvasport://home\nquorvasport://scan\n"));
    ASSERT_TRUE(passedOn());
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://home"});
}

// A flood that waits in the socket's queue: the receiver takes a few starts at each turn of the
// run loop, so the loop's other work goes on between turns; and however many turns the queue
// takes, it goes on as one burst, passed on once, as its last link.
TEST(LinkHandOff, Receiver_TakesAFloodAFewAtATurn_AndPassesItOnOnceTheQueueIsEmpty) {
    testsupport::ensureApplication();
    TemporaryDirectory folder;
    const std::string path = (folder.path() / "links.socket").string();
    LinkHandOff::Limits limits;
    limits.maximumPeers = 4;
    // The burst's own time is over at every turn: only the waiting queue holds it.
    limits.burst = std::chrono::milliseconds(0);
    LinkHandOff running(QString::fromStdString(path), limits);
    std::vector<std::string> received;
    ASSERT_TRUE(running.listen([&](const std::string& link) { received.push_back(link); }));

    // Each start stays connected, so that it sees when the receiver is done with it.
    constexpr int kStarts = 40;
    std::vector<platform::LocalSocket> starts;
    for (int i = 0; i < kStarts; ++i) {
        auto start = platform::LocalSocket::connect(path, std::chrono::seconds(2));
        ASSERT_TRUE(start && start->writeAll("quorvasport://sports/sport/" + std::to_string(i) + "\n"));
        starts.push_back(std::move(*start));
    }
    // Its answer, or the end of its connection once the answer was read.
    const auto answered = [&] {
        return std::count_if(starts.begin(), starts.end(), [](const platform::LocalSocket& start) {
            char byte = 0;
            return ::recv(start.descriptor(), &byte, 1, MSG_DONTWAIT) >= 0;
        });
    };

    QCoreApplication::processEvents();
    EXPECT_LE(answered(), static_cast<long>(limits.maximumPeers)) << "one turn of the run loop";
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !received.empty(); }));
    EXPECT_EQ(answered(), kStarts);
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://sports/sport/39"});
}

// A receiver on a socket of its own whose deadlines and bursts run on a manual clock; the
// sockets' own notices come through the run loop, which a turn processes without waiting.
class LinkReceiverTest : public ::testing::Test, private ApplicationFirst {
protected:
    static constexpr auto kBurst = std::chrono::milliseconds(100);
    static constexpr auto kLongestBurst = std::chrono::milliseconds(500);

    LinkHandOff::Limits limits() const {
        LinkHandOff::Limits made;
        made.maximumPeers = 4;
        made.burst = kBurst;
        made.longestBurst = kLongestBurst;
        return made;
    }
    void listen() {
        running = std::make_unique<LinkHandOff>(QString::fromStdString(path), limits());
        ASSERT_TRUE(running->listen([this](const std::string& link) { received.push_back(link); }, timers));
    }
    platform::LocalSocket connect() {
        auto made = platform::LocalSocket::connect(path, std::chrono::seconds(2));
        EXPECT_TRUE(made);
        return std::move(*made);
    }
    // Turns of the run loop, each handling whatever the sockets have ready by then.
    static void turns(int count) {
        for (int i = 0; i < count; ++i) QCoreApplication::processEvents();
    }

    TemporaryDirectory folder;
    const std::string path = (folder.path() / "links.socket").string();
    std::shared_ptr<platform::ManualQueue> timers = std::make_shared<platform::ManualQueue>();
    std::unique_ptr<LinkHandOff> running;
    std::vector<std::string> received;
};

// The link passed on is the one whose whole message arrived last, whichever start connected
// first and whichever socket the run loop looks at first.
TEST_F(LinkReceiverTest, PassesOnTheLastMessageToArrive_NotTheLastOneRead) {
    enum class Step { connectA, writeA, sendB, turn };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* passedOn;
    } cases[] = {
        // A was taken before its message came; B connected after A had written.
        {"an open start finishes, then another start sends", {Step::connectA, Step::turn, Step::writeA, Step::sendB, Step::turn},
         "quorvasport://sports"},
        {"an open start finishes after another start sent", {Step::connectA, Step::turn, Step::sendB, Step::turn, Step::writeA, Step::turn},
         "quorvasport://openbets"},
        {"a start sends while the first still waits to be taken", {Step::connectA, Step::writeA, Step::sendB, Step::turn},
         "quorvasport://sports"},
    };
    listen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        std::optional<platform::LocalSocket> a;
        for (const Step step : c.steps) {
            switch (step) {
            case Step::connectA: a = connect(); break;
            case Step::writeA: ASSERT_TRUE(a->writeAll("quorvasport://openbets\n")); break;
            case Step::sendB: ASSERT_TRUE(connect().writeAll("quorvasport://sports\n")); break;
            case Step::turn: turns(3); break;
            }
        }
        timers->advance(kBurst);
        EXPECT_EQ(received, std::vector<std::string>{c.passedOn});
    }
}

// Idle peers, many more than the receiver keeps open, are ahead of a start in the socket's
// queue: the start's link is taken once each has had its short chance, long before their
// deadline, and the idle ones are cut off to make room.
TEST_F(LinkReceiverTest, IdlePeersHoldNoStartBack) {
    listen();
    constexpr int kIdle = 40;
    std::vector<platform::LocalSocket> idle;
    for (int i = 0; i < kIdle; ++i) idle.push_back(connect());
    ASSERT_TRUE(connect().writeAll("quorvasport://openbets\n"));
    const int rounds = kIdle / static_cast<int>(limits().maximumPeers) + 1;
    ASSERT_LT(rounds * limits().shortestChance, limits().peerDeadline) << "no idle peer reaches its deadline";
    for (int i = 0; i < rounds; ++i) {
        turns(1);
        timers->advance(limits().shortestChance);
    }
    timers->advance(kBurst);
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://openbets"});
    const auto closedOn = std::count_if(idle.begin(), idle.end(), [](const platform::LocalSocket& peer) {
        char byte = 0;
        return ::recv(peer.descriptor(), &byte, 1, MSG_DONTWAIT) == 0;
    });
    EXPECT_EQ(closedOn, kIdle - static_cast<long>(limits().maximumPeers));
}

// A start taken between its connecting and its writing is not cut off by a flood of idle
// peers behind it before it has had its chance to write.
TEST_F(LinkReceiverTest, AStartTakenBeforeItWritesKeepsItsChanceAgainstAFlood) {
    listen();
    auto start = connect();
    turns(1);
    std::vector<platform::LocalSocket> idle;
    for (std::size_t i = 0; i < 4 * limits().maximumPeers; ++i) idle.push_back(connect());
    turns(4);
    ASSERT_TRUE(start.writeAll("quorvasport://openbets\n"));
    turns(1);
    // The idle peers still waiting in the queue hold the burst to its longest.
    timers->advance(kLongestBurst);
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://openbets"});
}

// Starts that keep waiting in the socket's queue lengthen a burst only up to its longest.
TEST_F(LinkReceiverTest, StartsThatKeepComingHoldABurstBackOnlyUpToItsLongest) {
    listen();
    ASSERT_TRUE(connect().writeAll("quorvasport://openbets\n"));
    turns(3);
    std::vector<platform::LocalSocket> waiting;
    for (auto passed = std::chrono::milliseconds(0); passed < kLongestBurst; passed += kBurst) {
        SCOPED_TRACE(std::to_string(passed.count()) + " ms into the burst");
        EXPECT_TRUE(received.empty());
        // The run loop is busy elsewhere: another start waits to be taken.
        waiting.push_back(connect());
        timers->advance(kBurst);
    }
    EXPECT_EQ(received, std::vector<std::string>{"quorvasport://openbets"});
}

// Where the socket of a data folder lives: in it, made private; or, for a folder whose path is
// too long for a socket, in the private runtime folder; never in the shared temporary folder.
TEST(LinkHandOff, SocketName_InThePrivateDataFolderOrThePrivateRuntimeFolderOnly) {
    TemporaryDirectory folder;
    const auto shortRoot = folder.path() / "data";
    const auto longRoot = folder.path() / std::string(120, 'd');
    const auto runtime = folder.path() / "run";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const testsupport::ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR");
    const struct {
        const char* name;
        std::filesystem::path root;
        std::optional<std::string> runtime;
        bool inDataFolder;
        bool inRuntimeFolder;
    } cases[] = {
        {"short data folder", shortRoot, std::nullopt, true, false},
        {"long data folder, private runtime folder", longRoot, runtime.string(), false, true},
        {"long data folder, no runtime folder", longRoot, std::nullopt, false, false},
        {"long data folder, shared runtime folder", longRoot, "/tmp", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtimeFolder.set(c.runtime);
        const std::string name = LinkHandOff::socketNameFor(c.root).toStdString();
        const std::string path = platform::LocalSocket::pathFor(name);
        EXPECT_EQ(path == (c.root / "links.socket").string(), c.inDataFolder) << path;
        EXPECT_EQ(!path.empty() && path.rfind(runtime.string() + "/", 0) == 0, c.inRuntimeFolder) << path;
        EXPECT_EQ(path.empty(), !c.inDataFolder && !c.inRuntimeFolder) << path;
        EXPECT_EQ(std::filesystem::status(c.root).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
}

}  // namespace
}  // namespace quorva::test
