/*
 * Checks that work handed to a frame watch runs after a matching frame of the window was painted,
 * and not sooner. An application-wide event filter counts paints, using the watch's own test for
 * what a frame is, so a test can tell on which side of a paint the work ran. The tests then turn
 * the event loop until a flag or a count changes.
 */
#include "app/QuorvaSportAppDelegate/FrameWatch.h"

#include "platform/ui/TabBarController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <gtest/gtest.h>

#include <memory>

namespace quorva {
namespace {

// Counts the paints inside the window.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(platform::ui::Window& window) : m_window(window) {
        // A filter on the application object sees events on their way to any widget, so paints of
        // views nested in the window reach the count too.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (FrameWatch::isFramePaint(m_window, watched, event)) ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    platform::ui::Window& m_window;
};

using testsupport::processEventsUntil;

// Base classes are built before members, so the application exists by the time the window is
// created and the counter installs its filter.
class FrameWatchTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    FrameWatchTest() { window.resize(390, 300); }

    platform::ui::Window window;
    // The counter keeps a reference to the window and is declared after it, so it is destroyed
    // first.
    PaintCounter counter{window};
    FrameWatch watch{window};
};

TEST_F(FrameWatchTest, WorkWaitsForTheWindowsNextFrameAndRunsOnceAfterIt) {
    window.setRootViewController(std::make_shared<platform::ui::ViewController>());
    int runs = 0;
    int paintsSeenByTheWork = -1;
    watch.afterNextFrame([&] {
        ++runs;
        paintsSeenByTheWork = counter.paints;
    });
    // The window is not shown yet, so these turns give work tied merely to the event loop a chance
    // to run too early.
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was drawn";

    window.makeKeyAndVisible();
    ASSERT_TRUE(processEventsUntil([&] { return runs > 0; }));
    // The work copied the paint count as it ran; 1 or more means that a paint was counted before
    // it.
    EXPECT_GE(paintsSeenByTheWork, 1);
    window.update();
    processEventsUntil([&] { return counter.paints > paintsSeenByTheWork; });
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameWatchTest, TabFrameWorkWaitsForTheTabBarsFrameWhileOtherScreensAreDrawn) {
    window.setRootViewController(std::make_shared<platform::ui::ViewController>());
    window.makeKeyAndVisible();
    bool frameWorkRan = false;
    bool tabWorkRan = false;
    watch.afterNextTabFrame([&] { tabWorkRan = true; });
    watch.afterNextFrame([&] { frameWorkRan = true; });
    // The tab work was queued first, so once the later frame work has run, a frame has passed that
    // the tab work had to sit out.
    ASSERT_TRUE(processEventsUntil([&] { return frameWorkRan; }));
    EXPECT_FALSE(tabWorkRan) << "ran on a frame of another screen";

    auto tabs = std::make_shared<platform::ui::TabBarController>();
    tabs->setViewControllers({std::make_shared<platform::ui::ViewController>()});
    window.setRootViewController(tabs);
    EXPECT_TRUE(processEventsUntil([&] { return tabWorkRan; }));
}

}  // namespace
}  // namespace quorva
