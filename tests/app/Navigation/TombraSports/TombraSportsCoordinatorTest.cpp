/*
 * Drives a real coordinator over a real tab and navigation controller, and checks where each
 * request ends: on a page of the tab, on a controller pushed above it, in a page presented by the
 * tab bar, or in a call to the app coordinator. The tab bar and the app coordinator are fakes that
 * keep what they were told. Member initialisers build the pages, the tab and the navigation
 * controller in that order, and the fixture's constructor then wires the coordinator to them.
 * Where pages or animations move, a test lets Qt events run before it reads the outcome.
 */
#include "app/Navigation/TombraSports/TombraSportsCoordinator.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "tests/Support/Fakes/FakeAppCoordinatorTabBar.h"
#include "tests/Support/Fakes/RecordingAppCoordinator.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"

#include "platform/ui/NavigationController.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Qt needs its application object before the first QWidget, and the member initialisers already
// load one through makeTab. WithApplication is therefore a base: bases are constructed before
// members.
class TombraSportsCoordinatorTest : public ::testing::Test, public testsupport::WithApplication {
protected:
    TombraSportsCoordinatorTest() {
        m_tabBar->setTabs({AppScreen{}, AppScreen{}, AppScreen{}, AppScreen{}, AppScreen{}});
        TombraSportsCoordinator::Dependencies dependencies;
        // Hands out a raw pointer, looked up on each call. The lambda holds the fixture's address,
        // so the coordinator must not outlive the fixture.
        dependencies.navigationController = [this] { return m_navigation.get(); };
        dependencies.appCoordinator = m_app;
        dependencies.tabBar = m_tabBar;
        dependencies.configurationUseCase = m_configuration.configuration;
        // One type has an open grid: "tombrafoot7" gives 8001. Any other, such as "tombrafoot99"
        // in the tests below, gives none, which is how they reach the case with no grid to push.
        dependencies.openGrid = [](const std::string& type) -> std::optional<std::int64_t> {
            if (type == "tombrafoot7") return 8001;
            return std::nullopt;
        };
        m_coordinator = std::make_shared<TombraSportsCoordinator>(std::move(dependencies));
        // On screen, so that the pages move as they do for the player.
        m_navigation->view()->resize(390, 700);
        m_navigation->view()->show();
    }

    using Page = TombraSportsTabViewController::PageIndex;

    // The tab selected in the row, once the pages have moved to its page, else none.
    std::optional<Page> shownPage() {
        // Two sources must agree: the index selected in the row picks the expected controller, and
        // the pager must be showing that same controller at rest. The index is read once, before
        // the wait, so a selection that changes during the wait is not followed.
        const auto& pager = m_tab->pageViewController();
        const auto index = m_tab->segmentedControl()->selectedTabIndex();
        const auto& target = m_tab->pages().at(static_cast<std::size_t>(index));
        // The pages move while Qt events are processed, so the wait has to run them. If the pager
        // does not settle on the target, the empty result differs from any Page and the caller's
        // comparison fails instead of passing on a half-finished scroll.
        if (!testsupport::processEventsUntil([&] { return pager.selectedViewController() == target && !pager.isScrolling(); })) {
            return std::nullopt;
        }
        return TombraSportsTabViewController::pageIndex(index);
    }

    // The real tab, its estimator page behind the remote flag; its view is loaded.
    std::shared_ptr<TombraSportsTabViewController> makeTab(bool withEstimator) {
        // The braces fill Pages by position: open grids, results, estimator. The flag is captured
        // by value because the tab keeps the callback after this function has returned.
        auto tab = std::make_shared<TombraSportsTabViewController>(
            TombraSportsTabViewController::Pages{m_openGridsPage, m_resultsPage, m_estimatorPage},
            [withEstimator] { return withEstimator; }, nullptr);
        tab->view();
        return tab;
    }

    // Declared first, so it is in place before any controller is built and is destroyed after
    // them.
    testsupport::ShortAnimations m_animations;
    PageController m_openGridsPage = std::make_shared<platform::ui::ViewController>();
    // A real results controller with no content: its first argument is null, one callback yields
    // nothing and the other a default Day.
    std::shared_ptr<TombraSportsResultsViewController> m_resultsPage = std::make_shared<TombraSportsResultsViewController>(
        nullptr, [] { return std::nullopt; }, [] { return TombraSportsResultsViewController::Day{}; });
    PageController m_estimatorPage = std::make_shared<platform::ui::ViewController>();
    // makeTab reads the three page members, so they must stay declared above this one. Moved
    // higher, it would read pointers that are not yet constructed.
    std::shared_ptr<TombraSportsTabViewController> m_tab = makeTab(true);
    // The tab is the root of the stack, so a stack size of 1 in the tests means the tab alone, and
    // 2 means one controller above it.
    std::shared_ptr<platform::ui::NavigationController> m_navigation =
        std::make_shared<platform::ui::NavigationController>(m_tab);
    std::shared_ptr<RecordingAppCoordinator> m_app = std::make_shared<RecordingAppCoordinator>();
    std::shared_ptr<FakeAppCoordinatorTabBar> m_tabBar = std::make_shared<FakeAppCoordinatorTabBar>();
    InMemoryConfiguration m_configuration;
    // Declared last and so released first, while the navigation controller and the fakes it was
    // given still exist.
    std::shared_ptr<TombraSportsCoordinator> m_coordinator;
};

TEST_F(TombraSportsCoordinatorTest, BackSwipe_OnlyAboveTheTabRoot) {
    EXPECT_FALSE(m_coordinator->shouldBeginInteractivePop());
    // Pushed straight on the navigation controller, not through the coordinator, so the answer has
    // to follow the actual stack and not what the coordinator itself opened.
    m_navigation->pushViewController(std::make_shared<platform::ui::ViewController>(), false);
    EXPECT_TRUE(m_coordinator->shouldBeginInteractivePop());
}

// The desktop's back swipe is the mouse's back button: over a grid pushed by the coordinator it
// goes back to the tab; on the tab's root it does nothing.
TEST_F(TombraSportsCoordinatorTest, TheMouseBackButtonPopsAPushedGrid_ButNotTheTabRoot) {
    m_coordinator->showResultedGridDetails(8001);
    // The push is animated, so the stack and the top view are read once the animation has ended.
    ASSERT_TRUE(testsupport::animationsAtRest());
    ASSERT_EQ(m_navigation->viewControllers().size(), 2u);
    QWidget* grid = m_navigation->topViewController()->view();
    // Press and release together make one click, aimed at the middle of the pushed view as a
    // user's would be.
    QTest::mousePress(grid, Qt::BackButton, {}, grid->rect().center());
    QTest::mouseRelease(grid, Qt::BackButton, {}, grid->rect().center());
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(m_navigation->viewControllers().size(), 1u) << "back on the tab";
    EXPECT_EQ(m_navigation->topViewController(), m_tab.get());

    // The same click on the root must leave the stack at 1: popping here would remove the tab
    // itself.
    QWidget* root = m_tab->view();
    QTest::mousePress(root, Qt::BackButton, {}, root->rect().center());
    QTest::mouseRelease(root, Qt::BackButton, {}, root->rect().center());
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(m_navigation->viewControllers().size(), 1u);
    EXPECT_EQ(m_navigation->topViewController(), m_tab.get());
}

TEST_F(TombraSportsCoordinatorTest, Demat_ClearsThePoolStackThenHandsTheAreaItsDestination) {
    // The last case carries no inner destination, which must still reach the app coordinator as a
    // Demat request and not be dropped.
    const std::optional<DematCoordinatorDestination> cases[] = {
        DematCoordinatorDestination{DematDestination::MyQrCodes{}},
        DematCoordinatorDestination{DematDestination::MyBets{}},
        DematCoordinatorDestination{DematDestination::MyTombraGrids{"slip-7"}},
        std::nullopt,
    };
    for (const auto& destination : cases) {
        SCOPED_TRACE(destination ? describe(*destination) : "no destination");
        // The fakes live across the loop, so the log is emptied and the stack and the presentation
        // are set up again for each case. Without that, a later case could pass on what an earlier
        // one left.
        m_app->log.clear();
        m_navigation->pushViewController(std::make_shared<platform::ui::ViewController>(), false);
        m_tabBar->present(AppScreen{AppScreen::Kind::webview}, AppCoordinatorTabBarProtocol::Presentation::fullScreen);
        m_coordinator->navigate(TombraSportsDestination::Demat{destination});
        EXPECT_EQ(m_navigation->viewControllers().size(), 1u);
        EXPECT_FALSE(m_tabBar->presented);
        // The whole log is compared, so a second call to the app coordinator would fail as well as
        // a wrong one.
        EXPECT_EQ(m_app->log,
                  std::vector<std::string>{"navigate " + describe(AppCoordinatorDestination{AppDestination::Demat{destination}})});
    }
}

TEST_F(TombraSportsCoordinatorTest, OpenGridsDetails_WithoutAnOpenGridOfTheType_StaysOnTheRoot) {
    m_navigation->pushViewController(std::make_shared<platform::ui::ViewController>(), false);
    for (const auto& type : {std::optional<std::string>(), std::optional<std::string>("tombrafoot99")}) {
        // The two passes check different things. The first, with no type, starts from a stack of 2
        // and must come back to 1; the second, with an unknown type, starts from 1 and must push
        // nothing.
        m_coordinator->navigate(TombraSportsDestination::OpenGridsDetails{type});
        EXPECT_EQ(m_navigation->viewControllers().size(), 1u);
    }
}

// The estimator is a page of the tab: its destination selects it, and a grid played from it
// comes back to the open-grids page first, so that the back button lands there.
TEST_F(TombraSportsCoordinatorTest, TabDestinations_SelectTheirPageOfTheTab) {
    struct Case {
        const char* name;
        // Differs from the shown page in each row, so a navigation that did nothing could not
        // pass.
        Page from;
        TombraSportsCoordinatorDestination destination;
        Page shown;
        std::size_t stack;
    };
    const Case cases[] = {
        {"estimator", Page::openGrids, TombraSportsDestination::ReportEstimator{}, Page::reportEstimator, 1},
        {"estimator from the results", Page::gridResults, TombraSportsDestination::ReportEstimator{}, Page::reportEstimator, 1},
        {"open grids", Page::reportEstimator, TombraSportsDestination::OpenGrids{}, Page::openGrids, 1},
        {"open grids details without a type", Page::reportEstimator, TombraSportsDestination::OpenGridsDetails{}, Page::openGrids, 1},
        {"open grids details of a type with no grid", Page::reportEstimator,
         TombraSportsDestination::OpenGridsDetails{std::string("tombrafoot99")}, Page::openGrids, 1},
        {"results", Page::reportEstimator, TombraSportsDestination::ResultsGrids{}, Page::gridResults, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_tab->selectPage(c.from);
        // Waits for the starting page to settle before navigating. Otherwise the scroll towards it
        // could still be running and mix with the one under test.
        ASSERT_EQ(shownPage(), c.from);
        m_coordinator->navigate(c.destination);
        EXPECT_EQ(shownPage(), c.shown);
        EXPECT_EQ(m_navigation->viewControllers().size(), c.stack) << "nothing pushed over the tab";
    }
}

TEST_F(TombraSportsCoordinatorTest, Help_OpensOnlyAnHttpsPageWithTheUpperCasedTitle) {
    // A configured address that is not https is refused for the built-in one, which is https.
    for (const char* configured : {"https://aide.example/tombra", "http://aide.example/tombra"}) {
        SCOPED_TRACE(configured);
        // Forgets the page of the previous pass, which would otherwise satisfy the checks even if
        // this navigation presented nothing.
        m_tabBar->presented.reset();
        m_configuration.setValue("tombra_helpUrl", configured);
        m_coordinator->navigate(TombraSportsDestination::TombraHelp{});
        ASSERT_TRUE(m_tabBar->presented.has_value());
        ASSERT_TRUE(m_tabBar->presented->page);
        const auto shown = m_tabBar->presented->page->url;
        EXPECT_EQ(shown.scheme(), std::optional<std::string>("https"));
        // Both sides are booleans. With the https address the page shown is the configured one, so
        // true equals true; with the http address another page is shown, so false equals false.
        EXPECT_EQ(shown.absoluteString() == configured, std::string(configured).starts_with("https:"));
        EXPECT_EQ(m_tabBar->presented->page->title, "COMMENT JOUER ?");
    }
}

}  // namespace
}  // namespace quorva::test
