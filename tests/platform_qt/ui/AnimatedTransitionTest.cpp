/*
 * Runs presentations, pushes and pops with shortened but real animations, and checks three things
 * about them: the order of the appearance hooks, when completions run, and that the screens taken
 * off are freed afterwards. Recording screens append their hooks to the fixture's log; a test
 * empties it with take() before the step it studies and compares it after. To prove a release, a
 * test keeps a weak pointer, drops its own strong ones and lets freed() run events until the
 * pointer expires. Several tests act again in the middle of a transition or from inside a
 * callback, where the controllers must cope with being re-entered.
 */
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SwipeDownDismissal.h"
#include "platform/ui/Window.h"

#include "tests/Support/QtMessageLog.h"
#include "tests/Support/ShortAnimations.h"

#include <QtTest/QTest>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {
namespace {

using testing::RecordingViewController;
using Log = std::vector<std::string>;

// Transitions that really animate, where the screens they take off are held by nobody else:
// whatever the completions release may be freed, but only once the animation is over.
class AnimatedTransitionTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    AnimatedTransitionTest() {
        root = screen("A");
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        log.clear();
    }

    std::shared_ptr<RecordingViewController> screen(const std::string& name) {
        return std::make_shared<RecordingViewController>(name, log);
    }
    // Swapping empties the log in place and hands back its content; the screens go on writing to
    // the same vector, so the next take() returns just what happened since this one.
    Log take() {
        Log taken;
        taken.swap(log);
        return taken;
    }
    // Runs the event loop, deferred deletions included, until the screen is gone.
    static bool freed(const std::weak_ptr<ViewController>& screen) {
        // Deferred deletions are sent explicitly because processing events by hand, outside a
        // running event loop, can leave deleteLater() requests pending, and whatever they hold
        // would then seem to leak.
        return testing::processEventsUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return screen.expired();
        });
    }
    // Presents `presented` animated from the root and waits for the end of the transition.
    void presentAndWait(const std::shared_ptr<ViewController>& presented) {
        bool done = false;
        root->present(presented, true, [&] { done = true; });
        ASSERT_TRUE(testing::processEventsUntil([&] { return done; }));
        // Throws away the hooks of the presentation, so that a test's expected log begins with
        // what it does next.
        take();
    }
    // Counts the widgets that bear the presentation's object name anywhere below the window; a
    // finished dismissal must leave none behind.
    int presentationContainers() const {
        int count = 0;
        for (QWidget* child : window.findChildren<QWidget*>(QStringLiteral("window.presentation"))) {
            count += child != nullptr ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order: root and window go first, then the log that the
    // screens write to, and last the animation setting that was in place before the window was
    // built.
    testsupport::ShortAnimations animations;
    Log log;
    Window window;
    std::shared_ptr<RecordingViewController> root;
};

// One way of presenting and the hooks its dismissal must record. With inNavigation the recording
// screen sits inside a NavigationController, and it is the controller that is presented and
// dismissed.
struct PresentationCase {
    const char* name;
    ModalPresentationStyle style;
    ModalTransitionStyle transition;
    bool inNavigation;
    Log dismissal;
};

class AnimatedDismissalTest : public AnimatedTransitionTest,
                              public ::testing::WithParamInterface<PresentationCase> {};

// The completion of the dismissal drops the last outside reference to the presented screen.
TEST_P(AnimatedDismissalTest, DismissedScreen_IsFreedOnlyAfterItsAnimation_InToolkitOrder) {
    const PresentationCase& c = GetParam();
    std::shared_ptr<ViewController> presented = screen("S");
    // The navigation controller becomes the holder of the recording screen, as this assignment
    // drops the test's own reference. The log still speaks of "S", because the stack passes its
    // appearance changes on to the screen.
    if (c.inNavigation) presented = std::make_shared<NavigationController>(presented);
    presented->setModalPresentationStyle(c.style);
    presented->setModalTransitionStyle(c.transition);
    const std::weak_ptr<ViewController> weak = presented;
    presentAndWait(presented);

    bool dismissed = false;
    // The reset happens inside the completion, while the dismissal's own code is still running, so
    // that code cannot count on the caller to keep the screen alive. The variable is captured by
    // reference, so it must outlive the wait below.
    presented->dismiss(true, [&] {
        dismissed = true;
        presented.reset();
    });
    // An animated dismissal returns before it completes; a completion run within the call would
    // fail here.
    EXPECT_FALSE(dismissed);
    ASSERT_TRUE(testing::processEventsUntil([&] { return dismissed; }));
    EXPECT_EQ(take(), c.dismissal);
    EXPECT_TRUE(window.presentedViewControllers().empty());
    ASSERT_TRUE(freed(weak));
    EXPECT_EQ(presentationContainers(), 0);
    EXPECT_TRUE(root->isAppeared());
}

// Only the full-screen case records hooks of A: the presenter is taken off while covered, so it
// appears again during the dismissal, and both its hooks come before S.viewDidDisappear. Sheets
// and the overlay leave A in place, so A records nothing. The last argument turns each case's name
// into the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Styles, AnimatedDismissalTest,
    ::testing::Values(
        PresentationCase{"PageSheet", ModalPresentationStyle::pageSheet, ModalTransitionStyle::coverVertical, false,
                         {"S.viewWillDisappear", "S.viewDidDisappear"}},
        PresentationCase{"PageSheetStack", ModalPresentationStyle::pageSheet, ModalTransitionStyle::coverVertical, true,
                         {"S.viewWillDisappear", "S.viewDidDisappear"}},
        PresentationCase{"FullScreen", ModalPresentationStyle::fullScreen, ModalTransitionStyle::coverVertical, true,
                         {"S.viewWillDisappear", "A.viewWillAppear", "A.viewDidAppear", "S.viewDidDisappear"}},
        PresentationCase{"DissolvingOverlay", ModalPresentationStyle::overFullScreen,
                         ModalTransitionStyle::crossDissolve, true, {"S.viewWillDisappear", "S.viewDidDisappear"}}),
    [](const ::testing::TestParamInfo<PresentationCase>& info) { return std::string(info.param.name); });

// A dismissal whose completion presents the next screen (one sheet replaces another), twice over.
TEST_F(AnimatedTransitionTest, DismissalCompletion_PresentsTheNextSheet_AndBothAreFreed) {
    std::shared_ptr<ViewController> first = screen("S1");
    const std::weak_ptr<ViewController> weakFirst = first;
    presentAndWait(first);

    std::shared_ptr<ViewController> second = screen("S2");
    const std::weak_ptr<ViewController> weakSecond = second;
    bool presented = false;
    // The next sheet is presented from within the completion of the previous one, so by then the
    // root must already be free to present again. Resetting first there leaves its release to the
    // controllers.
    first->dismiss(true, [&] {
        first.reset();
        root->present(second, true, [&] { presented = true; });
    });
    ASSERT_TRUE(testing::processEventsUntil([&] { return presented; }));
    // The first sheet must go while the second is still up: the second presentation may not keep a
    // hold on the screen it replaced.
    ASSERT_TRUE(freed(weakFirst));
    EXPECT_EQ(window.presentedViewControllers(), std::vector<std::shared_ptr<ViewController>>{second});

    bool dismissed = false;
    // Asked of the presenter this time, which dismisses the screen it presents.
    root->dismiss(true, [&] {
        second.reset();
        dismissed = true;
    });
    ASSERT_TRUE(testing::processEventsUntil([&] { return dismissed; }));
    ASSERT_TRUE(freed(weakSecond));
    // S1 has fully disappeared before S2 even loads its view, so the two transitions follow each
    // other and do not overlap. S1's own appearance is missing because presentAndWait() emptied
    // the log.
    EXPECT_EQ(take(), (Log{"S1.viewWillDisappear", "S1.viewDidDisappear", "S2.viewDidLoad", "S2.viewWillAppear",
                           "S2.viewDidAppear", "S2.viewWillDisappear", "S2.viewDidDisappear"}));
}

// A dismissal asked while the presented screen is already on its way out, of its presenter or of
// the screen itself, completes once that screen has gone, never within the call; and a screen
// presented meanwhile stays the presenter's.
TEST_F(AnimatedTransitionTest, DismissalWhileTheScreenLeaves_CompletesOnceItHasGone) {
    for (const bool askedOfTheLeavingScreen : {false, true}) {
        SCOPED_TRACE(askedOfTheLeavingScreen ? "asked of the leaving screen" : "asked of its presenter");
        std::shared_ptr<ViewController> leaving = std::make_shared<NavigationController>(screen("S"));
        leaving->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
        presentAndWait(leaving);

        Log order;
        root->dismiss(true, [&] { order.push_back("first"); });
        // The two views of the state differ during the animation: the window's list drops the
        // screen as soon as the dismissal starts, while the presenter still names it until the
        // transition ends.
        ASSERT_TRUE(window.presentedViewControllers().empty());
        ASSERT_EQ(root->presentedViewController(), leaving) << "named until its transition ends";
        ViewController& asked = askedOfTheLeavingScreen ? *leaving : *root;
        asked.dismiss(true, [&] {
            // Records what the root names at that moment, so the exact "second" expected below
            // also proves that the leaving screen had been cleared before this completion ran.
            order.push_back(root->presentedViewController() ? "second, with a screen still named" : "second");
        });
        EXPECT_TRUE(order.empty()) << "nothing completes within the call";
        ASSERT_TRUE(testing::processEventsUntil([&] { return order.size() == 2; }));
        EXPECT_EQ(order, (Log{"first", "second"}));
        EXPECT_TRUE(root->isAppeared());
        take();
    }

    // Presented while the previous one leaves: still the root's once that one has gone.
    std::shared_ptr<ViewController> first = screen("S1");
    presentAndWait(first);
    bool gone = false;
    root->dismiss(true, [&] { gone = true; });
    std::shared_ptr<ViewController> next = screen("S2");
    root->present(next, true);
    ASSERT_TRUE(testing::processEventsUntil([&] { return gone && testsupport::animationsAtRest(); }));
    // The end of the first dismissal must clear only the screen it took off. Clearing whatever the
    // root names by then would lose S2, which was presented in between.
    EXPECT_EQ(root->presentedViewController(), next);
    EXPECT_EQ(window.presentedViewControllers(), std::vector<std::shared_ptr<ViewController>>{next});
    bool dismissed = false;
    root->dismiss(true, [&] { dismissed = true; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return dismissed; }));
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

// Each way a stack takes screens off animated; the caller drops what it gets back at once.
TEST_F(AnimatedTransitionTest, ScreensPoppedAnimated_AreFreedAfterTheAnimation) {
    struct PopCase {
        const char* name;
        std::vector<std::string> pushed;
        std::function<void(NavigationController&)> pop;
        Log log;
    };
    // In a stack the hooks alternate: the leaving screen's viewDidDisappear comes before the
    // uncovered one's viewDidAppear, unlike the full-screen dismissal above. When B and C go
    // together, B records nothing, since it had already disappeared under C, but it must be freed
    // all the same.
    const std::vector<PopCase> cases{
        {"pop", {"B"}, [](NavigationController& n) { n.popViewController(true); },
         {"B.viewWillDisappear", "Base.viewWillAppear", "B.viewDidDisappear", "Base.viewDidAppear"}},
        {"popToRoot", {"B", "C"}, [](NavigationController& n) { n.popToRootViewController(true); },
         {"C.viewWillDisappear", "Base.viewWillAppear", "C.viewDidDisappear", "Base.viewDidAppear"}},
        {"replace", {"B", "C"},
         [](NavigationController& n) { n.setViewControllers({n.viewControllers().front()}, true); },
         {"C.viewWillDisappear", "Base.viewWillAppear", "C.viewDidDisappear", "Base.viewDidAppear"}},
    };
    // The cases share one stack, so each must bring it back to Base alone before the next begins;
    // the size check at the end of the loop verifies that.
    auto base = screen("Base");
    auto navigation = std::make_shared<NavigationController>(base);
    window.setRootViewController(navigation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::weak_ptr<ViewController>> pushed;
        for (const auto& name : c.pushed) {
            // Local to this pass of the loop, so that once it ends the stack is what keeps the
            // screen alive.
            auto next = screen(name);
            pushed.push_back(next);
            navigation->pushViewController(next, true);
            // Waits for the screen to appear before going on, so that the pop under test does not
            // meet a push still in progress.
            ASSERT_TRUE(testing::processEventsUntil([&] { return next->isAppeared(); }));
        }
        take();
        c.pop(*navigation);
        for (const auto& weak : pushed) ASSERT_TRUE(freed(weak));
        ASSERT_TRUE(base->isAppeared());
        EXPECT_EQ(navigation->viewControllers().size(), 1U);
        EXPECT_EQ(take(), c.log);
    }
}

// A screen uncovered by a pop that, about to appear, replaces itself with another (a permission
// screen finding the permission given): the newer screen is the one shown, without a warning.
TEST_F(AnimatedTransitionTest, ScreenReplacingItselfWhileUncovered_LeavesItsReplacementShown) {
    struct Replacing final : RecordingViewController {
        using RecordingViewController::RecordingViewController;
        std::function<void()> onWillAppear;
        void viewWillAppear(bool animated) override {
            RecordingViewController::viewWillAppear(animated);
            // The exchange empties the member before the call, so the action runs once even if it
            // makes this screen appear again, and it runs from a temporary that assigning to the
            // member cannot destroy. During the first push nothing is set yet, so nothing runs.
            if (onWillAppear) std::exchange(onWillAppear, nullptr)();
        }
    };
    auto base = screen("Base");
    auto navigation = std::make_shared<NavigationController>(base);
    window.setRootViewController(navigation);
    auto permission = std::make_shared<Replacing>("Permission", log);
    auto setting = screen("Setting");
    navigation->pushViewController(permission, true);
    navigation->pushViewController(setting, true);
    ASSERT_TRUE(testing::processEventsUntil([&] { return setting->isAppeared() && testsupport::animationsAtRest(); }));
    auto scanner = screen("Scanner");
    // Runs inside the outer pop, while it announces that Permission will appear, and changes the
    // same stack twice. The outer pop must then finish without putting Permission back over
    // Scanner.
    permission->onWillAppear = [&] {
        navigation->popToRootViewController(false);
        navigation->pushViewController(scanner, true);
    };
    take();
    // Starts listening just before the pop, so the warnings checked below come from that step and
    // what follows it.
    testsupport::QtMessageLog messages;
    navigation->popViewController(true);
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner->isAppeared() && testsupport::animationsAtRest(); }));
    // The test's own references are dropped one by one; if the interrupted transitions still held
    // either screen, its weak pointer would not expire.
    const std::weak_ptr<ViewController> gone = permission;
    permission.reset();
    std::weak_ptr<ViewController> settingGone = setting;
    setting.reset();
    EXPECT_TRUE(freed(gone));
    EXPECT_TRUE(freed(settingGone));
    EXPECT_EQ(messages.warnings(), std::vector<std::string>{});
    // Base and Scanner: the inner popToRoot removed Permission, which the outer pop had just
    // uncovered.
    ASSERT_EQ(navigation->viewControllers().size(), 2U);
    EXPECT_EQ(navigation->topViewController(), scanner.get());
    auto* stack = navigation->view()->findChild<QStackedWidget*>();
    ASSERT_TRUE(stack);
    // The controller list and the widget stack are kept separately, so the page really shown is
    // compared with the top controller as well.
    EXPECT_EQ(stack->currentWidget(), scanner->view());
    EXPECT_TRUE(scanner->view()->isVisible());
    const Log seen = take();
    // Checks that these hooks were recorded, whatever their order: a screen whose transition was
    // cut short must still be told that it has disappeared.
    for (const char* hook : {"Setting.viewDidDisappear", "Permission.viewDidDisappear", "Scanner.viewDidAppear"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), hook), seen.end()) << hook;
    }
}

// A layout pass of the stack during a push (a page of the arriving screen settling its rows, say)
// leaves the arriving screen where the slide has it: nothing draws it in place before it slides.
TEST_F(AnimatedTransitionTest, LayoutPassDuringAPush_KeepsTheArrivingScreenWhereTheSlideHasIt) {
    auto navigation = std::make_shared<NavigationController>(screen("Base"));
    window.setRootViewController(navigation);
    ASSERT_TRUE(testsupport::animationsAtRest());
    auto pushed = screen("Pushed");
    navigation->pushViewController(pushed, true);
    auto* stack = navigation->view()->findChild<QStackedWidget*>();
    ASSERT_TRUE(stack);
    const int start = pushed->view()->x();
    // Right after the push the arriving screen lies just beyond the right edge: in a stack 390
    // wide its x is 390.
    ASSERT_EQ(start, stack->width());
    // Invalidating and activating makes the layout run at once instead of at the next event. A
    // stacked layout gives its current page the whole area, which would put the arriving screen at
    // x 0 before its slide.
    stack->layout()->invalidate();
    stack->layout()->activate();
    EXPECT_EQ(pushed->view()->x(), start);
    // The call lets the slide run to its end, as the position checked next is the final one.
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(pushed->view()->pos(), QPoint(0, 0));
    // Once in place, the stack lays it out again.
    stack->layout()->invalidate();
    stack->layout()->activate();
    EXPECT_EQ(pushed->view()->geometry(), stack->rect());

    // Covered and uncovered again while still sliding in: the newer slide alone places it.
    auto next = screen("Next");
    auto last = screen("Last");
    navigation->pushViewController(next, true);
    navigation->pushViewController(last, true);
    // Nothing has had time to animate between these three calls, so Next is at once the target of
    // its own push, of being covered by Last and of being uncovered by this pop.
    navigation->popViewController(true);
    stack->layout()->invalidate();
    stack->layout()->activate();
    // The uncovered screen starts a third of the width to the left, at -130 for a stack 390 wide.
    // Any other x would mean that an older slide or the layout pass had moved it.
    EXPECT_EQ(next->view()->x(), -stack->width() / 3);
    ASSERT_TRUE(testsupport::animationsAtRest());
    // The abandoned slides must not move the screen once the last one has brought it home.
    EXPECT_EQ(next->view()->pos(), QPoint(0, 0));
}

// A sheet holding a stack is dismissed (and released) while a push inside it still animates.
TEST_F(AnimatedTransitionTest, SheetDismissedDuringPushInside_FreesEverything) {
    auto sheetRoot = screen("S");
    auto sheet = std::make_shared<NavigationController>(sheetRoot);
    const std::weak_ptr<ViewController> weakSheet = sheet;
    const std::weak_ptr<ViewController> weakRoot = sheetRoot;
    // Leaves the sheet's stack as the holder of its root screen, so that freeing the stack must
    // free the screen too.
    sheetRoot.reset();
    presentAndWait(sheet);

    std::weak_ptr<ViewController> weakPushed;
    {
        auto pushed = screen("P");
        weakPushed = pushed;
        sheet->pushViewController(pushed, true);
    }
    bool dismissed = false;
    // Starts while the push above is still running, since no event has been processed in between.
    root->dismiss(true, [&] { dismissed = true; });
    // Given up before the dismissal ends: from here the transition has to keep the sheet alive by
    // itself until its completion has run.
    sheet.reset();
    ASSERT_TRUE(testing::processEventsUntil([&] { return dismissed; }));
    // The pushed screen is the telling one: a push animation that was cut short and still held it
    // would stop it from expiring.
    for (const auto& weak : {weakSheet, weakRoot, weakPushed}) ASSERT_TRUE(freed(weak));
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

// The sheet's drag-down closes it, from inside the mouse event that ends the drag.
TEST_F(AnimatedTransitionTest, SheetSwipedDown_IsDismissedAnimated_AndFreed) {
    auto sheet = std::make_shared<ViewController>();
    auto* grabber = new QWidget(sheet->view());
    grabber->setGeometry(0, 0, 300, 40);
    // The handler holds a plain pointer because a shared_ptr captured there would keep the sheet
    // alive after the reset below, and it could not be freed.
    ViewController* raw = sheet.get();
    bool dismissed = false;
    new SwipeDownDismissal(*grabber, [raw, &dismissed] { raw->dismiss(true, [&dismissed] { dismissed = true; }); });
    const std::weak_ptr<ViewController> weak = sheet;
    presentAndWait(sheet);
    sheet.reset();

    QTest::mousePress(grabber, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseMove(grabber, QPoint(150, 130));
    // The press was at y 10, so the release ends 120 beyond the threshold in the grabber's own
    // coordinates. QTest sends the events to the named widget, so it does not matter that these
    // points lie below its height of 40.
    QTest::mouseRelease(grabber, Qt::LeftButton, {}, QPoint(150, 130 + SwipeDownDismissal::defaultThreshold));
    ASSERT_TRUE(testing::processEventsUntil([&] { return dismissed; }));
    ASSERT_TRUE(freed(weak));
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

// An alert fades out before its action runs; the action may show the next alert at once.
TEST_F(AnimatedTransitionTest, AlertAction_RunsAfterTheFade_AndAlertsAreFreed) {
    std::vector<std::string> handled;
    // Each alert's single action records its title, then runs the step it was given, if there is
    // one.
    auto makeAlert = [&](const std::string& title, std::function<void()> then) {
        auto alert = std::make_shared<AlertController>(title, std::nullopt);
        alert->addAction({"OK", AlertActionStyle::standard,
                          [&handled, then = std::move(then)](const AlertAction& action) {
                              handled.push_back(action.title);
                              if (then) then();
                          },
                          true, "alert.ok"});
        return alert;
    };
    std::weak_ptr<ViewController> weakSecond;
    auto first = makeAlert("Premier", [&] {
        // Created inside the handler and held only by a local there, so after present() the
        // presentation keeps it alive and the test watches it through weakSecond.
        auto second = makeAlert("Second", {});
        weakSecond = second;
        root->present(second, true);
    });
    const std::weak_ptr<ViewController> weakFirst = first;
    presentAndWait(first);
    first.reset();

    QTest::mouseClick(findByAccessibilityIdentifier<QPushButton>(&window, "alert.ok"), Qt::LeftButton);
    // The click has only started the fade; the handler must not have run yet.
    EXPECT_TRUE(handled.empty());
    ASSERT_TRUE(testing::processEventsUntil([&] { return handled.size() == 1 && !weakSecond.expired(); }));
    // Both alerts use "alert.ok", so the first must be gone before the lookup below can mean the
    // second one's button.
    ASSERT_TRUE(freed(weakFirst));
    ASSERT_TRUE(testing::processEventsUntil([&] {
        auto second = weakSecond.lock();
        return second && second->isAppeared();
    }));

    QTest::mouseClick(findByAccessibilityIdentifier<QPushButton>(&window, "alert.ok"), Qt::LeftButton);
    ASSERT_TRUE(testing::processEventsUntil([&] { return handled.size() == 2; }));
    ASSERT_TRUE(freed(weakSecond));
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

// Tests wait for the UI to come to rest by the count of running animations: it covers the
// completion, and an animation stopped by its context's death leaves it too.
TEST_F(AnimatedTransitionTest, RunningAnimations_CountUntilTheCompletionHasRun_OrTheContextDies) {
    // Taken as a baseline, so the checks hold even if another animation is already counted.
    const int before = Animations::running();
    bool completed = false;
    // A count cannot be negative, so this value remaining would show that the completion never
    // ran.
    int runningInCompletion = -1;
    QObject context;
    Animations::animate(&context, 0.3, {}, QEasingCurve::Linear, [&](bool) {
        completed = true;
        runningInCompletion = Animations::running();
    });
    // An animation counts from the moment animate() returns, before any event has been processed,
    // so a wait started at once cannot mistake the UI for idle.
    EXPECT_EQ(Animations::running(), before + 1);
    ASSERT_TRUE(testing::processEventsUntil([&] { return Animations::running() == before; }));
    EXPECT_TRUE(completed);
    // If the count dropped before the completion ran, a waiting test could go on too early and
    // miss whatever the completion starts.
    EXPECT_EQ(runningInCompletion, before + 1) << "the completion runs while the animation still counts";

    auto dying = std::make_unique<QObject>();
    // This completion would set completed back to false, so finding it still true at the end
    // proves that the death of the context cancelled the completion.
    Animations::animate(dying.get(), 0.3, {}, QEasingCurve::Linear, [&](bool) { completed = false; });
    EXPECT_EQ(Animations::running(), before + 1);
    dying.reset();
    ASSERT_TRUE(testing::processEventsUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Animations::running() == before;
    }));
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace platform::ui
