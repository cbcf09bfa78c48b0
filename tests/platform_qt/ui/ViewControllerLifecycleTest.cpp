/*
 * Checks in which order screens hear about loading, appearing and disappearing as navigation
 * stacks, tabs, modal presentations and embedded children change what a window shows. Recording
 * screens write their hooks to one shared log; a test drives a container, then takes the log and
 * compares it with the exact sequence expected. Taking empties the log, so a test first discards
 * the entries of its setup and then checks one step at a time. Animations are off by default, so
 * hooks can be checked right after the call; the last test turns them on and waits in the event
 * loop instead.
 */
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

using testing::RecordingViewController;
using Log = std::vector<std::string>;

// Holds the window and the log that the screens of a test write to. The base class constructor
// runs first, so the application object exists before the window member is built.
class ViewControllerLifecycleTest : public testing::UiTest {
protected:
    // The name serves twice: it prefixes the log entries and is also the screen's title, so tests
    // can look for it on tab buttons and in the navigation bar. The screen keeps a reference to
    // the fixture's log, not a copy.
    std::shared_ptr<RecordingViewController> screen(const std::string& name, bool recordsLayout = false) {
        return std::make_shared<RecordingViewController>(name, log, recordsLayout);
    }
    // The log since the last call.
    Log take() {
        // Swapping with an empty vector hands over the entries and leaves the log empty in one
        // step, so no hook is counted in two expectations.
        Log taken;
        taken.swap(log);
        return taken;
    }

    // Declared before the window and so destroyed after it: screens that the window still holds at
    // the end of a test have a log to write to while they go.
    Log log;
    Window window;
};

TEST_F(ViewControllerLifecycleTest, RootAppears_WhenWindowBecomesVisible) {
    auto a = screen("A");
    // Installing the root loads its view, as the toolkit does; appearing waits for the window.
    window.setRootViewController(std::make_shared<NavigationController>(a));
    // The navigation controller around the screen does not record, so the log shows the entries of
    // A alone.
    EXPECT_EQ(take(), (Log{"A.viewDidLoad"}));
    window.makeKeyAndVisible();
    EXPECT_EQ(take(), (Log{"A.viewWillAppear", "A.viewDidAppear"}));
    EXPECT_TRUE(a->isAppeared());
}

TEST_F(ViewControllerLifecycleTest, PushAndPop_FollowToolkitOrder) {
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    take();

    auto b = screen("B");
    navigation->pushViewController(b, true);
    // Both will-hooks come before either did-hook, and the outgoing screen goes first in each
    // pair. B loads only now, at its push, ahead of the first will-hook.
    EXPECT_EQ(take(), (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                           "B.viewDidAppear"}));
    // The flag is the one given to the push. It stays true although the fixture has turned
    // animations off and the transition ends at once.
    EXPECT_TRUE(b->lastAnimated());
    EXPECT_EQ(b->navigationController(), navigation.get());
    EXPECT_EQ(navigation->topViewController(), b.get());

    auto popped = navigation->popViewController(false);
    EXPECT_EQ(popped, b);
    EXPECT_EQ(take(), (Log{"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}));
    EXPECT_EQ(b->parentViewController(), nullptr);
    // With A alone on the stack there is nothing to pop: the call returns null and, as the next
    // line checks, no hook runs.
    EXPECT_EQ(navigation->popViewController(false), nullptr);
    EXPECT_TRUE(take().empty());
}

// The mouse's back button pops the top screen when one is above the root and the gate lets it,
// wherever in the screen it is pressed (a button there does not take it).
TEST_F(ViewControllerLifecycleTest, MouseBackButton_PopsAboveTheRootWhenTheGateLetsIt) {
    // `pushed` counts the screens above the root, and `left` is the stack size after one click of
    // the back button. Two pushed make a stack of 3, and one click leaves 2, so a click pops a
    // single screen. A null `gate` means that none is installed, which must allow the pop.
    struct Case {
        const char* name;
        int pushed;
        std::function<bool()> gate;
        std::size_t left;
    };
    const Case cases[] = {
        {"one above the root", 1, nullptr, 1},
        {"two above the root", 2, nullptr, 2},
        {"the root alone", 0, nullptr, 1},
        {"gate open", 1, [] { return true; }, 1},
        {"gate closed", 1, [] { return false; }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto navigation = std::make_shared<NavigationController>(screen("A"));
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        for (int i = 0; i < c.pushed; ++i) navigation->pushViewController(screen("B" + std::to_string(i)), false);
        if (c.gate) navigation->setInteractivePopGate(c.gate);
        auto* button = new QPushButton(QStringLiteral("inside"), navigation->topViewController()->view());
        button->show();
        // The release goes to the same button as the press, so the button has to outlive a pop
        // that the press may already have caused.
        QTest::mousePress(button, Qt::BackButton, {}, button->rect().center());
        QTest::mouseRelease(button, Qt::BackButton, {}, button->rect().center());
        EXPECT_EQ(navigation->viewControllers().size(), c.left);
        take();
    }
}

TEST_F(ViewControllerLifecycleTest, PopToRoot_SkipsScreensInBetween) {
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    auto b = screen("B");
    auto c = screen("C");
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    take();

    const auto popped = navigation->popToRootViewController(false);
    EXPECT_EQ(popped.size(), 2U);
    // B was popped too, which is why two screens are returned, but it has no entries: it had
    // already disappeared when C covered it.
    EXPECT_EQ(take(), (Log{"C.viewWillDisappear", "A.viewWillAppear", "C.viewDidDisappear", "A.viewDidAppear"}));
    EXPECT_EQ(navigation->viewControllers().size(), 1U);
}

TEST_F(ViewControllerLifecycleTest, ScreensPushedOffScreen_AppearOnlyWithTheirContainer) {
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    auto b = screen("B");
    navigation->pushViewController(b, false);
    // Pushing onto a stack that is in no window does not even load the view. A never shows up in
    // this test's log, because B already covers it when the stack reaches the window.
    EXPECT_TRUE(take().empty());
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    EXPECT_EQ(take(), (Log{"B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear"}));
}

TEST_F(ViewControllerLifecycleTest, SetViewControllers_ReplacesStack_WithOneTransition) {
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    take();
    auto b = screen("B");
    auto c = screen("C");
    navigation->setViewControllers({b, c}, false);
    // Only the new top screen takes part in the transition. B, placed under it, gets its parent
    // without loading its view, and its title still reaches the back button.
    EXPECT_EQ(take(), (Log{"C.viewDidLoad", "A.viewWillDisappear", "C.viewWillAppear", "A.viewDidDisappear",
                           "C.viewDidAppear"}));
    EXPECT_EQ(a->parentViewController(), nullptr);
    EXPECT_EQ(b->navigationController(), navigation.get());
    EXPECT_FALSE(b->isViewLoaded());
    EXPECT_EQ(navigation->navigationBar()->backButton()->text(), "B");
}

TEST_F(ViewControllerLifecycleTest, LayoutHooks_RunBetweenWillAndDidAppear) {
    auto a = screen("A", true);
    window.setRootViewController(a);
    take();
    window.makeKeyAndVisible();
    const Log got = take();
    // Gives the index of the first matching entry, or the size of the log when there is none. Only
    // first entries are compared, so layout may run more than once.
    const auto at = [&](const std::string& entry) { return std::find(got.begin(), got.end(), entry) - got.begin(); };
    ASSERT_EQ(got.front(), "A.viewWillAppear");
    // Needed for the comparisons below to prove anything. A missing entry gets the log's size as
    // its index, so once viewDidAppear is known to lie below that size, the chain of less-than
    // checks also fails if a layout hook is missing.
    ASSERT_LT(at("A.viewDidAppear"), static_cast<long>(got.size()));
    EXPECT_LT(at("A.viewWillAppear"), at("A.viewWillLayoutSubviews"));
    EXPECT_LT(at("A.viewWillLayoutSubviews"), at("A.viewDidLayoutSubviews"));
    EXPECT_LT(at("A.viewDidLayoutSubviews"), at("A.viewDidAppear"));
}

// Refuses one chosen controller and notes the selected index whenever a selection is reported. The
// index is read from the tab controller during the call, so the expected values hold only if the
// selection has changed before the report.
class RecordingTabDelegate : public TabBarControllerDelegate {
public:
    bool shouldSelect(TabBarController& /*tabs*/, ViewController& controller) override {
        // Compares addresses. With `refused` left null every controller is accepted, since the
        // address of a reference is not null.
        return &controller != refused;
    }
    void didSelect(TabBarController& tabs, ViewController& /*controller*/) override {
        selections.push_back(tabs.selectedIndex());
    }
    ViewController* refused = nullptr;
    std::vector<int> selections;
};

TEST_F(ViewControllerLifecycleTest, TabSwitch_FollowsToolkitOrder_AndAsksDelegate) {
    auto a = screen("A");
    auto b = screen("B");
    auto c = screen("C");
    auto tabs = std::make_shared<TabBarController>();
    auto second = std::make_shared<NavigationController>(b);
    tabs->setViewControllers({std::make_shared<NavigationController>(a), second, c});
    // The tab belongs to the navigation controller, yet it is the item of its root screen that is
    // changed here. The button found later by this identifier shows that the title and badge of
    // B's item stand for the whole stack.
    b->tabBarItem().setAccessibilityIdentifier("tab.b");
    RecordingTabDelegate delegate;
    // The refused controller must be the one handed to the tabs themselves. C sits there directly,
    // while for the second tab it would be the navigation controller and not B.
    delegate.refused = c.get();
    tabs->setDelegate(&delegate);
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();
    EXPECT_EQ(take(), (Log{"A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"}));

    auto* tabB = findByAccessibilityIdentifier<TabBarButton>(&window, "tab.b");
    ASSERT_NE(tabB, nullptr);
    EXPECT_EQ(tabB->text(), "B");
    b->tabBarItem().setBadgeValue("3");
    EXPECT_EQ(tabB->badgeText(), "3");
    tabB->click();
    EXPECT_EQ(take(), (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                           "B.viewDidAppear"}));
    EXPECT_EQ(tabs->selectedViewController(), second.get());
    EXPECT_EQ(b->tabBarController(), tabs.get());

    // A re-tap changes nothing but is still reported; a refused tab is not selected.
    tabB->click();
    tabs->tabBar()->buttonAt(2)->click();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // One entry for the switch to the second tab and one for the re-tap. The tab selected at the
    // start and the refused one have left no entry.
    EXPECT_EQ(delegate.selections, (std::vector<int>{1, 1}));

    tabs->setSelectedIndex(0);
    EXPECT_EQ(take(), (Log{"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}));
    // Selecting from code runs the hooks but is not reported to the delegate, so the count stays
    // at the two taps.
    EXPECT_EQ(delegate.selections.size(), 2U);
}

TEST_F(ViewControllerLifecycleTest, TabBar_HidesWhilePushedScreenHidesBottomBar) {
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({navigation, screen("B")});
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();
    EXPECT_TRUE(tabs->tabBar()->isVisible());

    auto detail = screen("Detail");
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, false);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    navigation->pushViewController(screen("Deeper"), false);
    // The screen on top does not ask for the bar to be hidden; the one beneath it does. The bar
    // stays away until that screen has left the stack.
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    navigation->popToRootViewController(false);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
}

TEST_F(ViewControllerLifecycleTest, FullScreenPresentation_CoversPresenter_AndDismissalMirrorsIt) {
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    take();

    auto c = screen("C");
    c->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
    int presented = 0;
    a->present(c, true, [&] { ++presented; });
    // Unlike a push, the presented screen finishes appearing before the covered one finishes
    // disappearing. The dismissal below keeps the same rule with the roles swapped: A has appeared
    // before C has disappeared.
    EXPECT_EQ(take(), (Log{"C.viewDidLoad", "A.viewWillDisappear", "C.viewWillAppear", "C.viewDidAppear",
                           "A.viewDidDisappear"}));
    // Counted rather than flagged, so a completion called twice would fail as well as one never
    // called.
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(a->presentedViewController(), c);
    EXPECT_EQ(c->presentingViewController(), a.get());
    // The screen is presented from A, but the navigation controller around A must also name it as
    // the visible one.
    EXPECT_EQ(navigation->visibleViewController(), c.get());

    int dismissed = 0;
    c->dismiss(true, [&] { ++dismissed; });
    EXPECT_EQ(take(), (Log{"C.viewWillDisappear", "A.viewWillAppear", "A.viewDidAppear", "C.viewDidDisappear"}));
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

TEST_F(ViewControllerLifecycleTest, SheetPresentation_LeavesPresenterOnScreen) {
    auto a = screen("A");
    window.setRootViewController(a);
    window.makeKeyAndVisible();
    take();

    // A sheet holding a stack; dismissing from the presenter closes it.
    auto sheetRoot = screen("S");
    auto sheet = std::make_shared<NavigationController>(sheetRoot);
    a->present(sheet, false);
    // No presentation style is set here, and A has no entries: under a sheet the presenter never
    // disappears, so dismissal gives it no hooks either.
    EXPECT_EQ(take(), (Log{"S.viewDidLoad", "S.viewWillAppear", "S.viewDidAppear"}));
    // Asked of the screen inside the sheet's stack, although it was the stack that was presented.
    // The answer has to come through the container.
    EXPECT_EQ(sheetRoot->presentingViewController(), a.get());
    EXPECT_TRUE(a->isAppeared());

    a->dismiss(false);
    EXPECT_EQ(take(), (Log{"S.viewWillDisappear", "S.viewDidDisappear"}));
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

TEST_F(ViewControllerLifecycleTest, Present_IsRefused_WhilePresenterAlreadyPresents) {
    auto a = screen("A");
    window.setRootViewController(a);
    window.makeKeyAndVisible();
    a->present(screen("B"), false);
    take();
    bool completed = false;
    a->present(screen("C"), false, [&] { completed = true; });
    // A refused presentation is dropped, not queued: the completion is not called, C is not even
    // loaded, and B remains the only presented screen.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(window.presentedViewControllers().size(), 1U);
}

TEST_F(ViewControllerLifecycleTest, OverlayViews_StayAbovePresentedScreens_AndFillTheWindow) {
    auto a = screen("A");
    window.setRootViewController(a);
    window.makeKeyAndVisible();
    auto* dimming = new QWidget;
    window.addOverlayView(dimming);
    a->present(screen("B"), false);
    // The overlay was added before B was presented, so plain stacking order would put B on top.
    // childAt returns the topmost child at the window's centre, which must still be the overlay.
    EXPECT_EQ(window.childAt(window.width() / 2, window.height() / 2), dimming);
    window.resize(500, 700);
    EXPECT_EQ(dimming->geometry(), window.rect());
    window.removeOverlayView(dimming);
    // Removal leaves the widget without a parent, so no parent deletes it any more and the test
    // has to.
    EXPECT_EQ(dimming->parentWidget(), nullptr);
    delete dimming;
}

TEST_F(ViewControllerLifecycleTest, TraitChange_ReachesEveryScreenOnce) {
    auto a = screen("A");
    auto b = screen("B");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({std::make_shared<NavigationController>(a), b});
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();
    auto c = screen("C");
    a->present(c, false);
    take();

    window.setUserInterfaceStyle(UserInterfaceStyle::dark);
    Log got = take();
    // The order between screens is not part of the rule, so the entries are sorted first. A screen
    // told twice would still leave an extra entry and fail the comparison. B is included although
    // its tab was never selected.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Log{"A.traitCollectionDidChange", "B.traitCollectionDidChange", "C.traitCollectionDidChange"}));
    EXPECT_EQ(c->traitCollection().userInterfaceStyle, UserInterfaceStyle::dark);
    // Setting the style already in force is no change, so no screen hears of it.
    window.setUserInterfaceStyle(UserInterfaceStyle::dark);
    EXPECT_TRUE(take().empty());
}

TEST_F(ViewControllerLifecycleTest, ChildEmbeddedInScreenOnScreen_AppearsAndDisappearsWithItsWidget) {
    auto a = screen("A");
    window.setRootViewController(a);
    window.makeKeyAndVisible();
    take();

    auto child = screen("Child");
    a->addChild(child);
    child->view()->setParent(a->view());
    // Qt keeps a widget hidden when it is given a parent that is already visible, so the child has
    // to be shown explicitly. Its appearance hooks depend on that here.
    child->view()->show();
    child->didMove(a.get());
    EXPECT_EQ(take(), (Log{"Child.viewDidLoad", "Child.viewWillAppear", "Child.viewDidAppear"}));

    // Forwarded with its parent from now on.
    auto b = screen("B");
    a->present(b, false);
    a->dismiss(false);
    take();
    window.setUserInterfaceStyle(UserInterfaceStyle::dark);
    // B was presented and dismissed in between and no longer hears of changes, while the embedded
    // child is told after its parent.
    EXPECT_EQ(take(), (Log{"A.traitCollectionDidChange", "Child.traitCollectionDidChange"}));

    child->willMove(nullptr);
    child->view()->hide();
    child->removeFromParent();
    EXPECT_EQ(take(), (Log{"Child.viewWillDisappear", "Child.viewDidDisappear"}));
    EXPECT_TRUE(a->childViewControllers().empty());
}

TEST_F(ViewControllerLifecycleTest, FullScreenOverParentWithChild_ForwardsToChild) {
    auto a = screen("A");
    auto child = screen("Child");
    a->addChild(child);
    // Asking for A's view loads it. Doing so before the child's view is touched fixes the load
    // order that the log below expects.
    QWidget* host = a->view();
    child->view()->setParent(host);
    child->didMove(a.get());
    window.setRootViewController(a);
    window.makeKeyAndVisible();
    EXPECT_EQ(take(), (Log{"A.viewDidLoad", "Child.viewDidLoad", "A.viewWillAppear", "Child.viewWillAppear",
                           "A.viewDidAppear", "Child.viewDidAppear"}));
    auto c = screen("C");
    c->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
    a->present(c, false);
    // Each hook of A is followed at once by the same hook of its child, and C's hooks fall between
    // the will-pair and the did-pair.
    EXPECT_EQ(take(), (Log{"C.viewDidLoad", "A.viewWillDisappear", "Child.viewWillDisappear", "C.viewWillAppear",
                           "C.viewDidAppear", "A.viewDidDisappear", "Child.viewDidDisappear"}));
}

TEST_F(ViewControllerLifecycleTest, NavigationBar_ShowsTitleAndBackTitleOfPreviousScreen) {
    auto a = screen("Sports");
    auto navigation = std::make_shared<NavigationController>(a);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->titleLabel()->text(), "Sports");
    EXPECT_FALSE(bar->backButton()->isVisibleTo(bar));

    auto b = screen("Football");
    navigation->pushViewController(b, false);
    EXPECT_EQ(bar->titleLabel()->text(), "Football");
    EXPECT_TRUE(bar->backButton()->isVisibleTo(bar));
    EXPECT_EQ(bar->backButton()->text(), "Sports");

    struct Case {
        const char* name;
        std::function<void()> change;
        QString expected;
    };
    // The cases run in order on the same screen and build on each other. The second sets an item
    // while the title "Retour" is still in place, so its empty text shows that the item wins over
    // the title. Both change A, the previous screen, while B is on top.
    const std::vector<Case> cases = {
        {"back button title", [&] { a->navigationItem().setBackButtonTitle("Retour"); }, "Retour"},
        {"empty back item shows the arrow alone",
         [&] { a->navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>(std::string())); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(bar->backButton()->text(), c.expected);
    }

    b->navigationItem().setHidesBackButton(true);
    EXPECT_FALSE(bar->backButton()->isVisibleTo(bar));
    b->navigationItem().setHidesBackButton(false);

    int taps = 0;
    auto item = std::make_shared<BarButtonItem>(std::string("Filtre"), [&] { ++taps; });
    item->setAccessibilityIdentifier("sports.filter");
    b->navigationItem().setRightBarButtonItem(item);
    auto* button = findByAccessibilityIdentifier<QToolButton>(bar, "sports.filter");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(taps, 1);

    bar->backButton()->click();
    EXPECT_EQ(navigation->topViewController(), a.get());
}

TEST_F(ViewControllerLifecycleTest, NavigationBar_ALongBackTitleNeverRunsUnderTheCentredTitle) {
    const QString backTitle = "Compétitions et paris du jour";
    auto navigation = std::make_shared<NavigationController>(screen(backTitle.toStdString()));
    window.setRootViewController(navigation);
    window.resize(390, 600);
    window.makeKeyAndVisible();
    navigation->pushViewController(screen("Football américain"), false);
    NavigationBar* bar = navigation->navigationBar();
    enum class Shown { whole, elided, arrowOnly };
    struct Case {
        int width;
        Shown shown;
    };
    // The narrowing widths take the back title from whole to elided to gone. The last case returns
    // to 700 to show that the full text comes back after it was cut.
    for (const Case& c : {Case{700, Shown::whole}, Case{390, Shown::elided}, Case{300, Shown::arrowOnly}, Case{700, Shown::whole}}) {
        SCOPED_TRACE(c.width);
        window.resize(c.width, 600);
        testing::processEventsUntil([&] { return bar->width() == c.width; });
        ASSERT_EQ(bar->width(), c.width);
        const QString shown = bar->backButton()->text();
        switch (c.shown) {
        case Shown::whole: EXPECT_EQ(shown, backTitle); break;
        case Shown::elided:
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            // Without its last character, the ellipsis, the shown text must be a plain beginning
            // of the title: "Compét…" would leave "Compét".
            EXPECT_TRUE(backTitle.startsWith(shown.chopped(1))) << shown.toStdString();
            break;
        case Shown::arrowOnly: EXPECT_EQ(shown, QString()); break;
        }
        // Shortening affects only the button's text; the bar still knows the whole title, which it
        // needs to show it again when there is room.
        EXPECT_EQ(bar->backTitle(), backTitle);
        EXPECT_TRUE(bar->backButton()->isVisible());
        // Where the two are drawn, in the bar's coordinates.
        const QRect back(bar->backButton()->mapTo(bar, QPoint(0, 0)), bar->backButton()->size());
        const QFontMetrics metrics(bar->titleLabel()->font());
        const int titleWidth = metrics.horizontalAdvance(bar->titleLabel()->text());
        const QRect title(bar->titleLabel()->mapTo(bar, QPoint(0, 0)), bar->titleLabel()->size());
        // The label can be wider than its text, so its left edge says little. The text is centred,
        // so it starts half its width left of the label's centre: with the centre at 195 and a
        // text 140 wide, at 125.
        const int titleInkLeft = title.center().x() - titleWidth / 2;
        EXPECT_LE(back.right(), titleInkLeft) << "back ends at " << back.right() << ", title starts at " << titleInkLeft;
        EXPECT_GE(back.width(), bar->backButton()->sizeHint().width()) << "the button shows all of what it holds";
    }
    bar->backButton()->click();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// A screen taken off by a button of its own, instantly: the button's click returns before the
// screen and its widgets go, and they do go once the event loop runs.
TEST_F(ViewControllerLifecycleTest, ScreenTakenOffByItsOwnButton_OutlivesTheClick) {
    struct Case {
        // The returned action must not own the screen. It is stored in a connection of a button
        // inside that screen, so a shared pointer in it would keep the screen alive for good; the
        // first case therefore captures a raw pointer.
        const char* name;
        // Shows `closing` and returns what its button does.
        std::function<std::function<void()>(const std::shared_ptr<ViewController>& closing)> show;
    };
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    const std::vector<Case> cases{
        {"dismissed",
         [&](const std::shared_ptr<ViewController>& closing) -> std::function<void()> {
             window.setRootViewController(navigation);
             a->present(closing, false);
             return [raw = closing.get()] { raw->dismiss(false); };
         }},
        {"popped",
         [&](const std::shared_ptr<ViewController>& closing) -> std::function<void()> {
             window.setRootViewController(navigation);
             navigation->pushViewController(closing, false);
             return [&] { navigation->popViewController(false); };
         }},
        {"replaced as the root",
         [&](const std::shared_ptr<ViewController>& closing) -> std::function<void()> {
             window.setRootViewController(closing);
             return [&] { window.setRootViewController(navigation); };
         }},
    };
    // Shown before it has a root, so each case puts its screens into a window that is already
    // visible.
    window.makeKeyAndVisible();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto closing = screen("Closing");
        auto* button = new QPushButton(QStringLiteral("Fermer"), closing->view());
        button->setGeometry(10, 10, 120, 40);
        const std::weak_ptr<ViewController> weak = closing;
        // The argument is evaluated before the connection is made, so this line first puts the
        // screen on the window and then ties the returned action to the button.
        QObject::connect(button, &QPushButton::clicked, c.show(closing));
        // Gives up the test's own reference. From here the weak pointer tells whether anything
        // else still holds the screen.
        closing.reset();
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(weak.expired());
        // Delivers the pending deferred deletions directly, for all objects. Qt holds such events
        // back until control returns to the event loop, which does not happen inside a test body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(weak.expired());
    }
}

// The same orders hold when transitions really animate: the did-hooks and the
// completions wait for the animation to end in the event loop.
TEST_F(ViewControllerLifecycleTest, AnimatedTransitions_KeepOrder_AndFinishInEventLoop) {
    // Undoes the fixture's setting for this test only; its destructor restores both the switch and
    // the scale. The small scale keeps the waits below short.
    Animations::setEnabled(true);
    Animations::setDurationScale(0.02);
    auto a = screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    take();

    auto b = screen("B");
    navigation->pushViewController(b, true);
    // Reads the log without emptying it, so that the comparison after the wait covers the whole
    // sequence. At this point the did-hooks must still be missing.
    EXPECT_EQ(log, (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"}));
    ASSERT_TRUE(testing::processEventsUntil([&] { return b->isAppeared(); }));
    EXPECT_EQ(take(), (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                           "B.viewDidAppear"}));

    auto c = screen("C");
    c->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
    bool presented = false;
    b->present(c, true, [&] { presented = true; });
    EXPECT_FALSE(presented);
    ASSERT_TRUE(testing::processEventsUntil([&] { return presented; }));
    bool dismissed = false;
    c->dismiss(true, [&] { dismissed = true; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return dismissed; }));
    // Holds the presentation and the dismissal together, five entries and then four, in the same
    // orders as in the instant case.
    EXPECT_EQ(take(), (Log{"C.viewDidLoad", "B.viewWillDisappear", "C.viewWillAppear", "C.viewDidAppear",
                           "B.viewDidDisappear", "C.viewWillDisappear", "B.viewWillAppear", "B.viewDidAppear",
                           "C.viewDidDisappear"}));

    navigation->popViewController(true);
    ASSERT_TRUE(testing::processEventsUntil([&] { return a->isAppeared(); }));
    EXPECT_EQ(take(), (Log{"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}));
}

}  // namespace
}  // namespace platform::ui
