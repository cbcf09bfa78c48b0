/*
 * Puts a real ZNTTabBarController in a visible window and checks it from outside, through clicks,
 * drags and key presses on its widgets, and through what its collaborators record. The fixture
 * wraps one list screen per tab in a navigation controller, and hands the controller a recording
 * presenter, a recording click tracker and a manual queue. Work done ahead of a first showing
 * waits on that queue, so it runs when a test advances the clock. Animations are off, which lets a
 * test read the menu's final position right after the gesture that moved it.
 */
#include "app/Navigation/TabBar/ZNTTabBarController.h"

#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Navigation/PreparedAhead.h"
#include "app/Utils/Navigation/Scrollable.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/Fakes/RecordingTabBarClickTracking.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// A tab root that counts the returns to the top of its list, and writes down its view's making and
// its steps ahead of its first showing.
class ScrollableScreen final : public platform::ui::ViewController, public Scrollable, public PreparedAhead {
public:
    void loadView() override {
        setView(new QWidget);
        // Without a log the screen stays silent, as do the screens and pages the tests create on
        // the spot. With one, the entry marks the exact moment the view is made, which is how
        // early or repeated building shows up.
        if (log) log->push_back(name + " view");
    }
    void scrollToTop() override { ++scrolledToTop; }
    bool buildsViewAhead() const override { return viewAhead; }
    std::vector<Step> stepsAhead() override {
        if (!log) return {};
        // One step, which writes to the log when it is run and not when it is handed out, so the
        // log tells the two apart. It holds a plain pointer to the screen, which therefore has to
        // outlive the queue's use of it; the fixture's roots see to that.
        return {[this] { log->push_back(name + " step"); }};
    }
    int scrolledToTop = 0;
    std::string name;
    bool viewAhead = true;
    std::vector<std::string>* log = nullptr;
};

// Keeps what the controller tells its presenter, as one line each.
class RecordingPresenter final : public ZNTTabBarPresenterProtocol {
public:
    // Keeps whether a view came with the call, not the view itself, so a test can tell an
    // attachment from a null one.
    void attachView(ZNTTabBarViewProtocol* view) override { calls.push_back(view ? "attach" : "attach none"); }
    void detachView() override { calls.push_back("detach"); }
    void setCoordinator(std::weak_ptr<TabBarCoordinatorProtocol>) override { calls.push_back("coordinator"); }
    void viewDidAppear() override { calls.push_back("viewDidAppear"); }
    void dematWillClose() override {}
    void dematDidClose() override {}
    void didTapRatingYes() override { calls.push_back("yes"); }
    void didTapRatingNo() override { calls.push_back("no"); }
    void didTapRatingLater() override { calls.push_back("later"); }
    void didTapFeedbackCancel() override {}
    void didSendFeedback(const std::string&) override {}
    void handleKowletLink(const std::string&) override {}
    std::vector<std::string> calls;
};

// Each test starts with the window shown, the home tab selected and the menu not built yet. The
// ahead queue stands still until a test advances it, so a test that leaves it alone sees screens
// and menu built on demand.
class ZNTTabBarControllerTest : public ::testing::Test {
protected:
    ZNTTabBarControllerTest() {
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        // The members are initialised before this body runs, so the presenter, the tracker and the
        // queue already exist here. The callbacks count through the fixture, which lets a test
        // read the counters at any point.
        controller = std::make_shared<ZNTTabBarController>(ZNTTabBarController::Dependencies{
            presenter, {}, analytics, nullptr, [this] { ++menuRefreshes; }, nullptr,
            [this](std::weak_ptr<ZNTTabBarPresenterProtocol>) -> ZNTTabBarController::ObservationToken {
                ++observations;
                // The token's deleter does the counting: an observation ends when the last
                // reference to its token is dropped, with no explicit call to stop it. A
                // controller that kept the token would leave observationsEnded at 0.
                return std::shared_ptr<int>(new int(0), [this](int* token) {
                    ++observationsEnded;
                    delete token;
                });
            },
            {}, aheadQueue});
        platform::ui::TabBarController::Controllers tabs;
        // Roots and navigation controllers are pushed in the order of the tab types. The tests
        // index them by position, so navigations[0] is the home tab's and navigations[3] the
        // boosted odds' one.
        for (TabBarItemType type : kAllTabBarItemTypes) {
            auto root = std::make_shared<ScrollableScreen>();
            root->name = std::to_string(static_cast<int>(type));
            root->log = &log;
            // The boosted odds' screen keeps its view until it is shown.
            root->viewAhead = type != TabBarItemType::boostedOdds;
            configureTabBarItem(*root, type);
            // The button gets a weak reference, so a root does not keep alive the controller that
            // in turn holds that root.
            addMenuBurgerButton(*root, std::weak_ptr<ViewControllerMenuDelegate>(controller));
            roots.push_back(root);
            auto navigation = std::make_shared<ZNTNavigationController>(root);
            navigations.push_back(navigation);
            tabs.push_back(navigation);
        }
        controller->setViewControllers(tabs);
        controller->setSelectedIndex(0);
        // The size fixes the numbers of the gesture tests: at 400 wide the menu takes 320. It is
        // set before the window is shown and the layout is forced, so that widgets have their
        // final geometry before the first click or drag.
        window.resize(400, 700);
        window.setRootViewController(controller);
        window.makeKeyAndVisible();
        controller->layoutIfNeeded();
    }

    QAbstractButton* tab(TabBarItemType type) {
        return platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&window, accessibilityIdentifier(type));
    }
    // Uses the type's numeric value as an index, so it holds as long as kAllTabBarItemTypes lists
    // the types in the order of their values, starting from 0.
    ScrollableScreen& root(TabBarItemType type) { return *roots[static_cast<std::size_t>(type)]; }
    // The menu is 80% of the window wide, built or not yet.
    double menuWidth() const { return 0.8 * window.width(); }

    // A left-button drag on `target` between two points of the window, through points between;
    // the finger stays put in the window while the widget under it moves.
    void drag(QWidget* target, QPoint from, QPoint to) {
        // Maps at the moment of each call, not once at the start, because the target may have
        // moved since the last event. A point computed in advance would drift along with the menu.
        // The target has to be inside the window for the mapping to work.
        const auto at = [&](QPoint p) { return target->mapFrom(&window, p); };
        QTest::mousePress(target, Qt::LeftButton, {}, at(from));
        const int steps = 4;
        // Multiplies before dividing, so the last point is exactly `to`. A travel of 300 passes
        // through 75, 150, 225 and 300. With equal ends the moves stay in place and the whole
        // thing is a plain tap.
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(target, at(from + (to - from) * i / steps));
        QTest::mouseRelease(target, Qt::LeftButton, {}, at(to));
    }

    // Comes first among the members because they are initialised in order of declaration: the call
    // has to be over before windowHolder creates a window. The comma operator drops the call's
    // result and leaves true.
    bool applicationReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    // Declared before the queue, the window and the roots, so it is destroyed after the fixture's
    // hold on them is gone. The screens write to it through a plain pointer.
    std::vector<std::string> log;
    std::shared_ptr<platform::ManualQueue> aheadQueue = std::make_shared<platform::ManualQueue>();
    std::unique_ptr<platform::ui::Window> windowHolder = std::make_unique<platform::ui::Window>();
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<test::RecordingTabBarClickTracking> analytics = std::make_shared<test::RecordingTabBarClickTracking>();
    int menuRefreshes = 0;
    int observations = 0;
    int observationsEnded = 0;
    std::vector<std::shared_ptr<ScrollableScreen>> roots;
    std::vector<std::shared_ptr<ZNTNavigationController>> navigations;
    std::shared_ptr<ZNTTabBarController> controller;
    // A shorthand for the window owned by windowHolder, and so declared after it.
    platform::ui::Window& window = *windowHolder;
};

// Finds each button twice, by accessibility identifier and by position, and wants the same widget
// both times. That ties the order of the types to the order on screen, which the selected indexes
// in the other tests rely on.
TEST_F(ZNTTabBarControllerTest, Walk_TabsInOrder_WithTheirTitlesAndBadges) {
    const std::vector<std::string> titles{R::string::common::tabBarHome(), R::string::common::tabBarOpenBets(),
                                          R::string::common::tabBarSports(), R::string::common::tabBarBoostedOdds(),
                                          R::string::common::tabBarTombraSports()};
    for (std::size_t i = 0; i < kAllTabBarItemTypes.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        QAbstractButton* button = tab(kAllTabBarItemTypes[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), titles[i]);
        EXPECT_EQ(controller->tabBar()->buttonAt(static_cast<int>(i)), button);
    }
    // The badge is set on the root, while the tab bar was given the navigation controller around
    // it, so the change has to travel through that wrapper to the button. Setting no value clears
    // the text to an empty one.
    root(TabBarItemType::openBets).tabBarItem().setBadgeValue("3");
    EXPECT_EQ(controller->tabBar()->buttonAt(1)->badgeText(), "3");
    root(TabBarItemType::openBets).tabBarItem().setBadgeValue(std::nullopt);
    EXPECT_EQ(controller->tabBar()->buttonAt(1)->badgeText(), "");
}

// Once the start is over the unselected tabs' screens are built, hidden behind the shown one, a step
// at a time with the event loop free between two, then the menu: a first tap only shows them.
TEST_F(ZNTTabBarControllerTest, Ahead_TabsThenMenuAreBuiltAStepAtATime_AndTheFirstTapShowsThem) {
    EXPECT_EQ(log, (std::vector<std::string>{"0 view"})) << "only the selected tab at launch";
    // Stops one millisecond short of the delay, so that the next advance of one millisecond lands
    // exactly on it and proves the limit from both sides.
    aheadQueue->advance(ZNTTabBarController::kAheadStartDelay - std::chrono::milliseconds(1));
    EXPECT_EQ(log.size(), 1u) << "nothing during the start";

    // Each unselected tab makes its view and then runs its step. Tab 3 opted out of the view but
    // still runs its step, hence no "3 view". Tab 0 is absent because it is the selected one,
    // whose view the launch already made.
    const std::vector<std::string> steps{"1 view", "1 step", "2 view", "2 step", "3 step", "4 view", "4 step"};
    aheadQueue->advance(std::chrono::milliseconds(1));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        // The log already holds "0 view", so turn i has to leave i + 2 entries: 2 after the first
        // step, 8 after the seventh. The advance at the end of the loop body comes after the
        // check, so the last one already triggers the menu's first turn.
        ASSERT_EQ(log.size(), i + 2) << "one step per turn";
        EXPECT_EQ(log.back(), steps[i]);
        aheadQueue->advance(ZNTTabBarController::kAheadStepGap);
    }
    // The boosted odds' root opted out: its view waits for its tab.
    EXPECT_FALSE(root(TabBarItemType::boostedOdds).isViewLoaded());
    // Built, not shown: no appearance told, nothing of them on screen.
    for (TabBarItemType type : {TabBarItemType::openBets, TabBarItemType::sports, TabBarItemType::tombraSports}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(root(type).isViewLoaded());
        EXPECT_TRUE(window.isAncestorOf(root(type).view()));
        EXPECT_FALSE(root(type).view()->isVisible());
        // Being in the window's widget tree must not count as appearing, or a screen would behave
        // as seen before its tab is ever opened.
        EXPECT_EQ(root(type).appearanceState(), platform::ui::AppearanceState::disappeared);
    }
    // Then the menu's screen, then its first showing off screen, not refreshed until it opens.
    ASSERT_NE(controller->menuView(), nullptr);
    EXPECT_EQ(controller->backgroundMenuView(), nullptr);
    aheadQueue->advance(ZNTTabBarController::kAheadStepGap);
    ASSERT_NE(controller->backgroundMenuView(), nullptr);
    EXPECT_TRUE(window.isAncestorOf(controller->menuView()));
    // The closed menu rests one full width left of the window, at -320 when the window is 400
    // wide. The comparison allows one pixel of difference.
    EXPECT_NEAR(controller->menuOriginX(), -menuWidth(), 1);
    EXPECT_EQ(controller->backgroundMenuAlpha(), 0);
    EXPECT_EQ(menuRefreshes, 0);
    // One more gap after the last piece of work shows that nothing was queued again: no call is
    // pending and the log has not grown.
    aheadQueue->advance(ZNTTabBarController::kAheadStepGap);
    EXPECT_EQ(aheadQueue->pendingCount(), 0u) << "done";
    EXPECT_EQ(log.size(), steps.size() + 1) << "each step once";

    // The first tap shows the screen built ahead, as it is.
    QWidget* sports = root(TabBarItemType::sports).view();
    QTest::mouseClick(tab(TabBarItemType::sports), Qt::LeftButton);
    EXPECT_EQ(controller->selectedIndex(), 2);
    // The same widget as before the tap, and a log of the same length afterwards, mean that
    // neither the view nor the step was done a second time.
    EXPECT_EQ(root(TabBarItemType::sports).view(), sports);
    EXPECT_TRUE(sports->isVisible());
    EXPECT_EQ(root(TabBarItemType::sports).appearanceState(), platform::ui::AppearanceState::appeared);
    EXPECT_EQ(log.size(), steps.size() + 1);
}

// The tap that selects a tab and the tap that repeats the selection go through the same button.
// Only the second may scroll, so the counter is read after each of them.
TEST_F(ZNTTabBarControllerTest, Walk_SecondTapOnTheCurrentRoot_ScrollsItToTop) {
    QTest::mouseClick(tab(TabBarItemType::sports), Qt::LeftButton);
    EXPECT_EQ(controller->selectedIndex(), 2);
    EXPECT_EQ(root(TabBarItemType::sports).scrolledToTop, 0);
    QTest::mouseClick(tab(TabBarItemType::sports), Qt::LeftButton);
    EXPECT_EQ(root(TabBarItemType::sports).scrolledToTop, 1);

    // Another tab does not scroll, and neither does a re-tap while a screen covers the root.
    QTest::mouseClick(tab(TabBarItemType::home), Qt::LeftButton);
    EXPECT_EQ(root(TabBarItemType::home).scrolledToTop, 0);
    EXPECT_EQ(root(TabBarItemType::sports).scrolledToTop, 1);
    // Covers the home root inside its own navigation controller. The tab stays selected, so the
    // next tap is a repeated one, yet the root's counter must stay at 0 because the root is not
    // what the player sees.
    navigations[0]->pushViewController(std::make_shared<ScrollableScreen>(), false);
    QTest::mouseClick(tab(TabBarItemType::home), Qt::LeftButton);
    EXPECT_EQ(root(TabBarItemType::home).scrolledToTop, 0);
}

// Counts the first selection and the repeated tap alike, two taps for two clicks, and nothing for
// the sports tab or the launch. With a screen pushed over the root, selecting the tab again adds
// no third click.
TEST_F(ZNTTabBarControllerTest, Walk_EachSelectionOfBoostedOddsOnItsRoot_SendsOneClick) {
    const test::RecordingTabBarClickTracking::Click click{{"cotes_boostees", "voir_les_cotes_boostees"}, 2, "tab_bar"};
    QTest::mouseClick(tab(TabBarItemType::boostedOdds), Qt::LeftButton);
    QTest::mouseClick(tab(TabBarItemType::boostedOdds), Qt::LeftButton);
    QTest::mouseClick(tab(TabBarItemType::sports), Qt::LeftButton);
    EXPECT_EQ(analytics->clicks, (std::vector<test::RecordingTabBarClickTracking::Click>{click, click}));
    navigations[3]->pushViewController(std::make_shared<ScrollableScreen>(), false);
    QTest::mouseClick(tab(TabBarItemType::boostedOdds), Qt::LeftButton);
    EXPECT_EQ(analytics->clicks.size(), 2u);
}

TEST_F(ZNTTabBarControllerTest, Walk_BurgerOpensTheMenu_DimmingTapClosesIt) {
    // Built as it first slides in, not with the tabs.
    EXPECT_EQ(controller->menuView(), nullptr);
    EXPECT_EQ(controller->backgroundMenuView(), nullptr);
    auto* burger =
        platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&window, kMenuBurgerButtonIdentifier);
    ASSERT_NE(burger, nullptr);
    QTest::mouseClick(burger, Qt::LeftButton);
    ASSERT_NE(controller->menuView(), nullptr);
    EXPECT_EQ(controller->menuOriginX(), 0);
    EXPECT_DOUBLE_EQ(controller->backgroundMenuAlpha(), 0.8);
    // The edge swipe is there to open the menu, so it is switched off while the menu is open and
    // has to come back when it closes.
    EXPECT_FALSE(controller->isScreenEdgePanEnabled());
    EXPECT_EQ(menuRefreshes, 1);

    // The dimming view right of the menu.
    QWidget* dimming = controller->backgroundMenuView();
    // Clicks near the right edge because the open menu covers the left 80% of the window, where
    // the click would be meant for the menu.
    QTest::mouseClick(dimming, Qt::LeftButton, {}, QPoint(dimming->width() - 20, 300));
    EXPECT_NEAR(controller->menuOriginX(), -0.8 * window.width(), 1);
    EXPECT_EQ(controller->backgroundMenuAlpha(), 0);
    EXPECT_TRUE(controller->isScreenEdgePanEnabled());
    // Closed, it lets clicks through to the tabs.
    QTest::mouseClick(tab(TabBarItemType::sports), Qt::LeftButton);
    EXPECT_EQ(controller->selectedIndex(), 2);
}

TEST_F(ZNTTabBarControllerTest, Walk_LeftEdgeSwipe_OpensOrClosesByWhereItIsReleased) {
    struct Case {
        const char* name;
        double releasedAtOrigin;  // in menu widths
        bool opens;
    };
    // With a menu of 320, release at -0.7 is a travel of 96 pixels and opens it, while release at
    // -0.9 is a travel of 32 and lets it fall back. The limit lies somewhere between the two.
    for (const Case& c : {Case{"released at -0.7 w", -0.7, true}, Case{"released at -0.9 w", -0.9, false}}) {
        SCOPED_TRACE(c.name);
        // Brings every pass to the same closed start, whatever the one before left behind. On the
        // first pass the menu has not been built, so closing must also work then.
        controller->closeMenuAnimation();
        const double w = menuWidth();
        QWidget* content = root(TabBarItemType::home).view();
        const QPoint start(5, 300);
        // The menu's origin follows the finger at (travel - w).
        drag(content, start, start + QPoint(static_cast<int>(std::lround(w + c.releasedAtOrigin * w)), 0));
        EXPECT_NEAR(controller->menuOriginX(), c.opens ? 0 : -0.8 * window.width(), 1);
        EXPECT_EQ(controller->isScreenEdgePanEnabled(), !c.opens);
    }

    // On a pushed screen the swipe never begins.
    controller->closeMenuAnimation();
    auto pushed = std::make_shared<ScrollableScreen>();
    navigations[0]->pushViewController(pushed, false);
    // Travels half the menu's width, 160 pixels, well beyond the 96 that opened it from the root.
    // The pushed screen is therefore what keeps the menu closed, not too short a swipe.
    drag(pushed->view(), QPoint(5, 300), QPoint(5 + static_cast<int>(menuWidth() * 0.5), 300));
    EXPECT_NEAR(controller->menuOriginX(), -0.8 * window.width(), 1);
}

TEST_F(ZNTTabBarControllerTest, Walk_DragOnOpenMenu_SpringsBackUnderAFifth) {
    struct Case {
        const char* name;
        double leftBy;  // in menu widths
        bool staysOpen;
    };
    // In a menu of 320 a fifth is 64 pixels. The first case drags 48 and springs back to 0, the
    // second drags 80 and closes the menu.
    for (const Case& c : {Case{"a little", 0.15, true}, Case{"past a fifth", 0.25, false}}) {
        SCOPED_TRACE(c.name);
        // The second pass calls this on a menu that is already open, as the first case leaves it
        // so, and its drag must still begin from the open position.
        controller->onTapMenu();
        QWidget* menu = controller->menuView();
        const QPoint start(menu->width() - 40, 300);
        drag(menu, start, start - QPoint(static_cast<int>(std::lround(c.leftBy * menu->width())), 0));
        EXPECT_NEAR(controller->menuOriginX(), c.staysOpen ? 0 : -0.8 * window.width(), 1);
    }

    // A rightward drag changes nothing while the finger moves.
    controller->onTapMenu();
    QWidget* menu = controller->menuView();
    QTest::mousePress(menu, Qt::LeftButton, {}, QPoint(40, 300));
    // The positions are read between the moves, not just after the release, because a menu that
    // followed the finger rightwards and then snapped back would pass a check made at the end.
    for (int x : {60, 90, 120}) {
        QTest::mouseMove(menu, QPoint(x, 300));
        EXPECT_EQ(controller->menuOriginX(), 0);
        EXPECT_DOUBLE_EQ(controller->backgroundMenuAlpha(), 0.8);
    }
    QTest::mouseRelease(menu, Qt::LeftButton, {}, QPoint(120, 300));
    EXPECT_EQ(controller->menuOriginX(), 0);
}

// A row filling the widget, counting its taps.
QPushButton* rowFilling(QWidget* parent, int& taps) {
    auto* row = new QPushButton(QStringLiteral("Ligue 1"), parent);
    // Takes the parent's size once and does not follow later resizes. The explicit show below is
    // needed because a child added to a parent that is already visible stays hidden. The parent
    // owns the row.
    row->setGeometry(parent->rect());
    row->show();
    // Counts through a reference, so the caller's counter has to live as long as the row can be
    // clicked.
    QObject::connect(row, &QPushButton::clicked, row, [&taps] { ++taps; });
    return row;
}

TEST_F(ZNTTabBarControllerTest, Walk_LeftEdgeOverARow_SwipeOpensTheMenuAlone_TapStillTapsTheRow) {
    struct Case {
        const char* name;
        int travel;  // rightwards, in pixels
        bool menuOpens;
        int taps;
    };
    // The same press on the row ends in one of two ways. A travel of 300 belongs to the menu and
    // the row gets no click, while 0 or 2 pixels remain a tap on the row and leave the menu
    // closed.
    for (const Case& c : {Case{"a swipe", 300, true, 0}, Case{"a tap", 0, false, 1}, Case{"a twitch", 2, false, 1}}) {
        SCOPED_TRACE(c.name);
        controller->closeMenuAnimation();
        int taps = 0;
        QPushButton* row = rowFilling(root(TabBarItemType::home).view(), taps);
        drag(row, QPoint(5, 300), QPoint(5 + c.travel, 300));
        EXPECT_EQ(controller->menuOriginX() == 0, c.menuOpens);
        EXPECT_EQ(taps, c.taps);
        EXPECT_FALSE(row->isDown()) << "the row let go";
        // Removes the row before its counter goes out of scope and before the next pass lays a new
        // one over the same view.
        delete row;
    }
}

TEST_F(ZNTTabBarControllerTest, Walk_OpenMenu_ClosesByEscape_OrByADragLeftThatTapsNoRowOfIt) {
    controller->onTapMenu();
    ASSERT_EQ(controller->menuOriginX(), 0);
    // A key goes to the widget with the focus, the window itself when none has it.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_NEAR(controller->menuOriginX(), -0.8 * window.width(), 1);
    EXPECT_TRUE(controller->isScreenEdgePanEnabled());
    // Closed, Escape goes on to whatever takes it.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_NEAR(controller->menuOriginX(), -0.8 * window.width(), 1);

    controller->onTapMenu();
    int taps = 0;
    QPushButton* entry = rowFilling(controller->menuView(), taps);
    // This point is measured in the entry but used as a point of the window. The two agree because
    // the open menu starts at the window's left edge.
    const QPoint start(entry->width() - 40, 300);
    // Half the width is well past the fifth that closes the menu, so the release must close it and
    // must not count as a click on the entry, although the press began there.
    drag(entry, start, start - QPoint(entry->width() / 2, 0));
    EXPECT_NEAR(controller->menuOriginX(), -0.8 * window.width(), 1);
    EXPECT_EQ(taps, 0) << "the entry under the finger";
    EXPECT_FALSE(entry->isDown());
}

TEST_F(ZNTTabBarControllerTest, Presenter_FollowsTheScreen_AndAnswersTheRatingQuestion) {
    // Showing the window in the fixture already produced these three calls. The order matters: the
    // presenter knows its coordinator and its view before it hears of the appearance, which may
    // make it show something at once.
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"coordinator", "attach", "viewDidAppear"}));
    EXPECT_EQ(observations, 1);

    controller->showAppRatingPopup();
    auto* yes = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&window, "alert.action.0");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->text().toStdString(), R::string::appRating::firstPopupButtonsYes());
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(presenter->calls.back(), "yes");

    // Covered by a full-screen page, the tab bar lets go of its presenter and of the bet-slip broadcast.
    auto page = std::make_shared<ScrollableScreen>();
    page->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    // Full-screen presentation without animation, so the tab bar has disappeared by the time the
    // call returns and both effects can be checked straight away.
    controller->present(page, false);
    EXPECT_EQ(presenter->calls.back(), "detach");
    EXPECT_EQ(observationsEnded, 1);
}

TEST_F(ZNTTabBarControllerTest, MessagePopIn_ButtonsRunTheirActionsOnceTheAlertIsGone) {
    struct Case {
        const char* name;
        const char* button;
        std::vector<std::string> ran;
    };
    for (const Case& c : {Case{"primary", "errorAlert.primaryButton", {"go"}},
                          Case{"secondary", "errorAlert.secondaryButton", {"cancel"}}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        bool alertGoneWhenRun = false;
        const auto alertShown = [&] { return window.presentedViewControllers().size() == 1; };
        // Both actions capture locals of this pass by reference, which works because they run
        // during the click below. The primary one looks at the window while it runs, since a check
        // made after the click could not tell whether the alert left before or after the action.
        controller->showErrorAlert({"Titre", "Message", "Aller", [&] {
                                        alertGoneWhenRun = window.presentedViewControllers().empty();
                                        ran.push_back("go");
                                    },
                                    "Annuler", [&] { ran.push_back("cancel"); }});
        ASSERT_TRUE(alertShown());
        auto* button = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&window, c.button);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(ran, c.ran);
        EXPECT_TRUE(window.presentedViewControllers().empty());
        // The secondary action does not write the flag, so it is read in the primary case alone.
        if (c.ran.front() == "go") {
            EXPECT_TRUE(alertGoneWhenRun);
        }
    }
}

}  // namespace
}  // namespace quorva
