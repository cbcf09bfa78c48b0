// The desktop window's activation and minimising, as real Qt events, told to the delegate as the
// phone's life cycle.
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "app/QuorvaSportAppDelegate/DesktopAppLifecycle.h"
#include "tests/Support/Fakes/RecordingAppLifecycleObserver.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/QuorvaSportAppDelegate/AppDelegateFixture.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWindowStateChangeEvent>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// A base and not a member, because bases are constructed before members: the window and the
// fixture below need the application to exist already.
struct ApplicationFirst {
    ApplicationFirst() { testsupport::ensureApplication(); }
};

class DesktopAppLifecycleTest : public ::testing::Test, private ApplicationFirst {
protected:
    // The observer is registered after the launch, so what the launch announces does not reach it
    // and the log is still empty when a test begins.
    DesktopAppLifecycleTest() {
        f.launchedOnTabBar();
        f.coordinator.broadcaster->registerObserver<AppLifecycleObserving>(observer);
    }

    void send(QEvent::Type type) {
        // sendEvent delivers before it returns, so the event can live on the stack and the log can
        // be read on the next line.
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
    }
    void setState(Qt::WindowStates state) {
        // Taken before the change, since the event carries the old state and the new one is read
        // from the window.
        const Qt::WindowStates old = window.windowState();
        window.setWindowState(state);
        // The platform may deliver the change later; the event is what the adapter watches.
        QWindowStateChangeEvent event(old);
        QCoreApplication::sendEvent(&window, &event);
    }

    AppDelegateFixture f;
    // Wrapped in std::ref so the observer writes into the fixture's log and not into a copy, which
    // puts its entries in order with the delegate's.
    std::shared_ptr<RecordingAppLifecycleObserver> observer = std::make_shared<RecordingAppLifecycleObserver>(std::ref(f.log));
    QWidget window;
    // Declared after the window and the fixture it is built on, so it is destroyed before them.
    DesktopAppLifecycle lifecycle{window, f.delegate};
};

TEST_F(DesktopAppLifecycleTest, ActivatingDeactivatingMinimisingAndRestoringTheWindow_RunTheLifeCycleInOrder) {
    send(QEvent::WindowActivate);
    EXPECT_EQ(f.log.calls(), (std::vector<std::string>{"observer.active"}));
    f.log.entries.clear();

    send(QEvent::WindowDeactivate);
    // Losing the focus resigns but goes no further: no download is cancelled until the window is
    // minimised.
    send(QEvent::WindowActivate);
    EXPECT_EQ(f.log.calls(), (std::vector<std::string>{"observer.resign", "observer.active"}));
    f.log.entries.clear();

    // No deactivation is sent first, yet the resign must still come before the background work.
    setState(Qt::WindowMinimized);
    EXPECT_EQ(lifecycle.state(), DesktopAppLifecycle::State::background);
    EXPECT_EQ(f.log.calls(), (std::vector<std::string>{"observer.resign", "offer.cancel", "results.cancel", "close databases"}));
    f.log.entries.clear();

    // Back within the session's time: the downloads are rescheduled, then the app is active again.
    setState(Qt::WindowNoState);
    // The log is not cleared after the restore, so the list below covers both events.
    send(QEvent::WindowActivate);
    EXPECT_EQ(f.log.calls(), (std::vector<std::string>{"offer.cancel", "offer.schedule", "results.cancel",
                                                        "results.context periodic", "results.attempts 0",
                                                        "results.schedule", "observer.active"}));
    EXPECT_EQ(lifecycle.state(), DesktopAppLifecycle::State::active);
}

TEST_F(DesktopAppLifecycleTest, ActivatingAMinimisedWindow_ComesBackToTheForegroundFirst) {
    send(QEvent::WindowActivate);
    setState(Qt::WindowMinimized);
    f.log.entries.clear();

    // The window is still marked minimised and no restore was sent. As the log was emptied after
    // minimising, the "offer.cancel" in front belongs to the return to the foreground.
    send(QEvent::WindowActivate);

    const auto calls = f.log.calls();
    // front() and back() are undefined on an empty vector, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "offer.cancel");
    EXPECT_EQ(calls.back(), "observer.active");
}

}  // namespace
}  // namespace quorva::test
