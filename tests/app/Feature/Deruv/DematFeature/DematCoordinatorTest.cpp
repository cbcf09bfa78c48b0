/*
 * Checks where the coordinator sends each destination and what a prefill leaves in the cart.
 * Requests go in through navigate or a goTo method; recorders standing in for the container, the
 * navigation stack and the app coordinator turn the results into lines of text that the tests
 * compare. The container and the navigation can write to one log, which makes the order of a page
 * change and a push visible. Recorded pushes stay unfinished until endPushes runs, so the tests
 * can look at the coordinator in the middle of a push.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"

#include "app/Utils/Helpers/Overloaded.h"
#include "platform/sdk/CrashReporter.h"
#include "tests/Support/Fakes/FakeBoostedOddsCartUseCase.h"
#include "tests/Support/Fakes/RecordingAppCoordinator.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {


// Declared ahead of its body because selectPage, just below, calls it.
std::string pageName(DematPageIndex page);

class RecordingContainer final : public DematContainerProtocol {
public:
    void selectPage(DematPageIndex page) override {
        pages.push_back(page);
        // The log is optional: with none attached, page choices are still kept in pages, which is
        // what the plain fixture's tests read.
        if (log) log->push_back("page " + pageName(page));
    }
    void popToRoot() override { ++popsToRoot; }
    std::vector<DematPageIndex> pages;
    int popsToRoot = 0;
    std::vector<std::string>* log = nullptr;
};

std::string pageName(DematPageIndex page) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a page is added.
    switch (page) {
    case DematPageIndex::myCart: return "myCart";
    case DematPageIndex::myQrCodes: return "myQrCodes";
    case DematPageIndex::myBets: return "myBets";
    }
    return "?";
}

// Each kind of screen has its own lambda and there is no catch-all, so a new kind of screen stops
// this from compiling until it gets a description. A code screen without a slip id reads "first".
std::string describeScreen(const DematAreaScreen& screen) {
    using namespace DematDestination;
    using DematScreen::QRCodeDetails;
    using MyBetsDestination::DetailsLive;
    return std::visit(Overloaded{
                          [](const QRCodeDetails& s) { return "qrCodeDetails " + s.betSlipId.value_or("first"); },
                          [](const MyTombraGrids& s) { return "myTombraGrids " + s.betSlipId; },
                          [](const MyBetsTombraGrids& s) { return "myBetsTombraGrids " + s.betSlipId; },
                          [](const BetShare& s) { return "betShare " + s.betSlipId; },
                          [](const PointsOfSaleMap&) { return std::string("pointsOfSaleMap"); },
                          [](const CombiBoostGrid&) { return std::string("combiBoostGrid"); },
                          [](const DetailsLive& s) { return "detailsLive " + std::to_string(s.eventId); },
                      },
                      screen);
}

// Where each screen landed, in one log with the container's pages and the app's destinations:
// "push <screen> with bar" / "without bar", "present <screen> sheet" / "full screen". A push
// ends when the test says so (`endPushes`).
class RecordingNavigation final : public DematNavigationProtocol {
public:
    explicit RecordingNavigation(std::vector<std::string>& log) : m_log(log) {}
    // A refused push returns false, logs nothing and drops didPush without calling it. An accepted
    // one stores didPush rather than running it, which leaves the push in progress from the
    // coordinator's point of view.
    bool push(const DematAreaScreen& screen, bool showsNavigationBar, std::function<void()> didPush) override {
        if (!makes) return false;
        m_log.push_back("push " + describeScreen(screen) + (showsNavigationBar ? " with bar" : " without bar"));
        if (didPush) pushing.push_back(std::move(didPush));
        return true;
    }
    bool present(const DematAreaScreen& screen, Presentation presentation) override {
        if (!makes) return false;
        m_log.push_back("present " + describeScreen(screen) + (presentation == Presentation::fullScreen ? " full screen" : " sheet"));
        return true;
    }
    void endPushes() {
        // The callbacks are moved out before they run, so one that pushes again adds to a fresh
        // list instead of changing the list being walked. Whatever it adds waits for the next
        // endPushes.
        auto ended = std::move(pushing);
        pushing.clear();
        for (const auto& done : ended) done();
    }
    bool makes = true;
    std::vector<std::function<void()>> pushing;

private:
    // A reference to the creator's log, which must therefore outlive this object.
    std::vector<std::string>& m_log;
};

class DematCoordinatorTest : public ::testing::Test {
protected:
    DematCoordinatorTest() {
        coordinator.setContainer(container);
        for (std::int64_t market : {11, 21, 31}) stack.offer->addSelection(market, market, 1, 2.0);
    }
    // Lists the cart's markets in the order of its bets; having no cart at all gives an empty
    // list.
    std::vector<std::int64_t> cartMarkets() {
        std::vector<std::int64_t> markets;
        if (const auto cart = stack.cartRepository->getCart()) {
            for (const auto& bet : cart->betList) markets.push_back(bet.market.marketId);
        }
        return markets;
    }

    // Declaration order matters from here down: stack is built from the environment's queue, and
    // coordinator from the stack's use case and store.
    RealmTestEnvironment environment;
    CartScreenStack stack{std::make_shared<FakeServiceCartRemoteDataSource>(), environment.queue};
    std::shared_ptr<RecordingContainer> container = std::make_shared<RecordingContainer>();
    DematCoordinator coordinator{{stack.cartUseCase, stack.cartStore, {}}};
};

TEST_F(DematCoordinatorTest, Prefill_ReplacesTheCartAndAddsAnOutcomeNamedTwiceOnce) {
    // Market 31 is in the cart beforehand and in none of the expected lists, so a prefill that
    // added to the cart instead of replacing it would fail on the first row.
    ASSERT_TRUE(stack.add(31));
    struct Case {
        const char* name;
        DematPrefillModel prefill;
        std::vector<std::int64_t> markets;
        BetListType type;
    };
    const OddsBettingBetIdentifiers a{11, 1}, b{21, 1};
    // Repeats are dropped before the type is settled: a, b, a leaves markets 11 and 21 as a
    // combined bet, while b, b leaves 21 alone and so a single one, although a combined bet was
    // asked for. Each row also has to replace the cart left by the row before.
    for (const Case& c : {Case{"single", DematPrefill::Single{{a, b}}, {11, 21}, BetListType::single},
                          Case{"twice", DematPrefill::Combined{{a, b, a}}, {11, 21}, BetListType::combined},
                          Case{"combined of one stays single", DematPrefill::Combined{{b, b}}, {21}, BetListType::single}}) {
        SCOPED_TRACE(c.name);
        container->pages.clear();
        coordinator.navigate(DematDestination::MyCart{c.prefill});
        EXPECT_EQ(cartMarkets(), c.markets);
        // Drops the cached cart so that the type checked next comes from what was stored, not from
        // the copy in memory.
        stack.cartRepository->setCachedCart(nullptr);
        EXPECT_EQ(stack.cartUseCase->getCartDomainModel(*stack.cartRepository->getCart()).betListType, c.type) << "stored";
        EXPECT_EQ(container->pages, std::vector<DematPageIndex>{DematPageIndex::myCart});
    }
}

TEST_F(DematCoordinatorTest, BoostedOddsPrefill_FillsTheBoostedCartOnceEachAndOpensTheCart) {
    auto boosted = std::make_shared<FakeBoostedOddsCartUseCase>();
    std::vector<std::string> log;
    auto navigation = std::make_shared<RecordingNavigation>(log);
    // A separate coordinator is needed here because the fixture's own is built without a boosted
    // cart.
    DematCoordinator withBoostedCart{{stack.cartUseCase, stack.cartStore, {}, boosted}};
    withBoostedCart.setContainer(container);
    withBoostedCart.setNavigation(navigation);

    // The repeated 7 must not reach the toggle a second time, so 7, 9, 7 is expected to arrive as
    // 7, 9.
    withBoostedCart.navigate(DematDestination::MyCart{DematPrefill::BoostedOdds{{{7}, {9}, {7}}}});
    withBoostedCart.goToCombiBoostGrid();

    EXPECT_EQ(boosted->toggles, (std::vector<std::int64_t>{7, 9}));
    // The grid opened above goes through the navigation, so the container still has a single page
    // recorded, the one from the prefill.
    EXPECT_EQ(container->pages, std::vector<DematPageIndex>{DematPageIndex::myCart});
    EXPECT_EQ(log, std::vector<std::string>{"push combiBoostGrid with bar"});
}

// No navigation is set on this coordinator, so what shows is the container's side alone: the first
// code's details still select the codes page, with nothing to push onto.
TEST_F(DematCoordinatorTest, Destinations_SelectTheirPage) {
    coordinator.navigate(DematDestination::MyQrCodes{});
    coordinator.navigate(DematDestination::MyBets{});
    coordinator.navigate(DematDestination::MyCart{});
    coordinator.navigate(DematDestination::FirstQRCodeDetails{});
    EXPECT_EQ(container->pages, (std::vector<DematPageIndex>{DematPageIndex::myQrCodes, DematPageIndex::myBets,
                                                             DematPageIndex::myCart, DematPageIndex::myQrCodes}));
}

// The area's stack, its container and the app coordinator, all writing into one log.
class DematCoordinatorLandingTest : public DematCoordinatorTest {
protected:
    DematCoordinatorLandingTest() {
        // The container joins the log that navigation already writes to, so "page" and "push"
        // lines come out in the order they happened.
        container->log = &log;
        landing.setContainer(container);
        landing.setNavigation(navigation);
    }
    // Runs while the landing member is being initialised, so the members it copies, such as app,
    // must be declared before landing. The lambdas read the fixture's flags when they are called,
    // not when they are made, which lets a test flip smallScreen or hasValidCode after the
    // coordinator exists.
    DematCoordinator::Dependencies dependencies() {
        DematCoordinator::Dependencies d{stack.cartUseCase, stack.cartStore, app};
        d.hasValidQRCode = [this] { return hasValidCode; };
        d.hasStoredBet = [](std::int64_t eventId) { return eventId == 42; };  // the one event with a stored bet
        d.isSmallScreen = [this] { return smallScreen; };
        d.showStatsWidgets = [this](std::int64_t eventId, const std::optional<std::string>& type) {
            log.push_back("stats " + std::to_string(eventId) + " " + type.value_or("-"));
        };
        return d;
    }
    // Gives the lines of this one destination, as both logs are emptied first. The app's lines are
    // appended after the area's, so the result shows the order within each log but not between the
    // two.
    std::vector<std::string> landed(const DematCoordinatorDestination& destination) {
        log.clear();
        app->log.clear();
        landing.navigate(destination);
        auto all = log;
        all.insert(all.end(), app->log.begin(), app->log.end());
        return all;
    }
    static std::string appNavigates(const AppCoordinatorDestination& destination) { return "navigate " + describe(destination); }

public:  // set by the cases' conditions
    // These are public because the given lambdas reach them through a reference to this fixture,
    // which C++ does not allow a derived test class to do with protected members. The log comes
    // before navigation, which keeps a reference to it, and landing comes last because it is built
    // from the others.
    std::vector<std::string> log;
    bool hasValidCode = true;
    bool smallScreen = false;
    std::shared_ptr<RecordingAppCoordinator> app = std::make_shared<RecordingAppCoordinator>();
    std::shared_ptr<RecordingNavigation> navigation = std::make_shared<RecordingNavigation>(log);
    DematCoordinator landing{dependencies()};
};

// Every destination of the area, and where it lands: a page of the container, a screen pushed
// on the area's own stack (with or without its bar), a screen presented from that stack, or a
// screen of the app outside the area.
TEST_F(DematCoordinatorLandingTest, EachDestination_LandsInItsPlace) {
    using namespace DematDestination;
    struct Case {
        DematCoordinatorDestination destination;
        std::vector<std::string> landed;
    };
    const Case cases[] = {
        {MyCart{}, {"page myCart"}},
        {MyBets{}, {"page myBets"}},
        {MyBets{MyBetsDestination::DetailsLive{42}}, {"page myBets", "push detailsLive 42 with bar"}},
        {QrCodeDetails{"slip-1"}, {"push qrCodeDetails slip-1 without bar"}},
        {MyTombraGrids{"slip-2"}, {"push myTombraGrids slip-2 with bar"}},
        {MyBetsTombraGrids{"slip-3"}, {"push myBetsTombraGrids slip-3 with bar"}},
        {BetShare{"slip-4", BetSlipType::oddsBetting(BetListType::combined)}, {"present betShare slip-4 full screen"}},
        {BetShare{"slip-5", BetSlipType::tombraSport("LF7")}, {"present betShare slip-5 full screen"}},
        {Stats{9, "LF7"}, {"stats 9 LF7"}},
        {MyQrCodes{}, {"page myQrCodes"}},
        {FirstQRCodeDetails{}, {"page myQrCodes", "push qrCodeDetails first without bar"}},
        {Home{}, {appNavigates(AppDestination::Home{})}},
        {DematDestination::BoostedOdds{}, {appNavigates(AppDestination::BoostedOdds{})}},
        {PointsOfSaleMap{}, {"push pointsOfSaleMap with bar"}},
        {CombiBoostGrid{}, {"push combiBoostGrid with bar"}},
        {ManageCookies{}, {appNavigates(AppDestination::ManageCookies{})}},
        {SystemNotificationSettings{}, {appNavigates(AppDestination::SystemNotificationSettings{})}},
    };
    // Collects the variant index of each row's destination, so two rows for the same kind, such as
    // the two BetShare ones, count once. A destination added to the variant without a row here
    // makes the final count fall short.
    std::set<std::size_t> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.destination));
        covered.insert(c.destination.index());
        EXPECT_EQ(landed(c.destination), c.landed);
        // Finishes the row's push, so that a lock taken by live details is not carried into the
        // next row.
        navigation->endPushes();
    }
    EXPECT_EQ(covered.size(), std::variant_size_v<DematCoordinatorDestination>) << "every destination has a row";
}

// What changes where a destination lands: the screen's size, the stored codes and bets, and
// whether the area's stack is still there.
TEST_F(DematCoordinatorLandingTest, Conditions_ChangeWhereADestinationLands) {
    using namespace DematDestination;
    // A row's given changes the fixture just before the destination is sent. A null warning means
    // the breadcrumbs are not checked for that row.
    struct Case {
        const char* name;
        std::function<void(DematCoordinatorLandingTest&)> given;
        DematCoordinatorDestination destination;
        std::vector<std::string> landed;
        const char* warning;
    };
    const Case cases[] = {
        {"a small screen shares in a sheet", [](auto& t) { t.smallScreen = true; },
         BetShare{"slip-4", BetSlipType::boostedOdds()}, {"present betShare slip-4 sheet"}, nullptr},
        {"no valid code: the codes page only", [](auto& t) { t.hasValidCode = false; }, FirstQRCodeDetails{},
         {"page myQrCodes"}, nullptr},
        {"no stored bet on the event: my bets only", [](auto&) {}, MyBets{MyBetsDestination::DetailsLive{7}},
         {"page myBets"}, "Unable to find event for id 7, go to home instead"},
        {"the area's stack gone", [](auto& t) { t.navigation.reset(); }, MyBets{MyBetsDestination::DetailsLive{42}},
         {"page myBets"}, "No navigation controller to push"},
        {"a screen that cannot be made", [](auto& t) { t.navigation->makes = false; }, PointsOfSaleMap{}, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reporter is shared by the whole process, so it is emptied first; otherwise a crumb
        // from an earlier row could satisfy this one.
        platform::CrashReporter::shared().reset();
        smallScreen = false;
        hasValidCode = true;
        // A new recorder each time undoes what an earlier row did, whether it dropped the
        // navigation or made its screens fail.
        navigation = std::make_shared<RecordingNavigation>(log);
        landing.setNavigation(navigation);
        // Must come after setNavigation: the row that resets the pointer expects the coordinator
        // to find its stack gone, so the coordinator must already have been handed the stack and
        // must not be keeping it alive.
        c.given(*this);
        EXPECT_EQ(landed(c.destination), c.landed);
        // The start and the end of the last crumb are compared, leaving out whatever the reporter
        // puts between the level and the message.
        if (c.warning) {
            const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
            ASSERT_FALSE(crumbs.empty());
            EXPECT_TRUE(crumbs.back().starts_with("WARN ")) << crumbs.back();
            EXPECT_TRUE(crumbs.back().ends_with(c.warning)) << crumbs.back();
        }
    }
}

// A second live bet tapped while the first one's details slide in is refused and logged; once
// the push has ended, or when it could not start, the next tap pushes again.
TEST_F(DematCoordinatorLandingTest, LiveDetails_OnePushAtATime) {
    platform::CrashReporter::shared().reset();
    // The first call leaves its didPush waiting in the recorder, so the second meets a push still
    // in progress: one line in the log and one crumb.
    landing.goToDetailsLive(42);
    landing.goToDetailsLive(42);
    EXPECT_EQ(log, std::vector<std::string>{"push detailsLive 42 with bar"});
    const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_TRUE(crumbs[0].starts_with("INFO ")) << crumbs[0];
    EXPECT_TRUE(crumbs[0].ends_with("Navigation locked")) << crumbs[0];

    navigation->endPushes();
    landing.goToDetailsLive(42);
    EXPECT_EQ(log.size(), 2u) << "pushed again once the first push ended";

    navigation->endPushes();
    // With makes off, push returns false and didPush will never come, so the lock has to be
    // released on that result. The failed try logs nothing and the one after it does, which takes
    // the log from 2 lines to 3.
    navigation->makes = false;
    landing.goToDetailsLive(42);
    navigation->makes = true;
    landing.goToDetailsLive(42);
    EXPECT_EQ(log.size(), 3u) << "a push that could not start holds no lock";
}

// The other screens are not locked: each request pushes.
TEST_F(DematCoordinatorLandingTest, OtherPushes_AreNotLocked) {
    // The live details push is left unfinished on purpose, so its lock is held while the other two
    // screens go through.
    landing.goToDetailsLive(42);
    landing.goToPointsOfSaleMap();
    landing.goToMyTombraGrids("slip-2");
    EXPECT_EQ(log, (std::vector<std::string>{"push detailsLive 42 with bar", "push pointsOfSaleMap with bar",
                                             "push myTombraGrids slip-2 with bar"}));
}

}  // namespace
}  // namespace quorva::test
