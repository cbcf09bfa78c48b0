#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <functional>

namespace testsupport {

// One widget application for the whole Qt test program, so every Qt test can share it.
// Not destroyed at exit: Qt creates input devices on the first synthetic mouse event, after the
// application, and destroying the application then would unregister them from a registry that is
// already gone. A test program deletes it at the end of its run instead (ApplicationTeardown.cpp).
inline void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

// A base listed first, so that the application exists before a fixture's own widgets.
struct WithApplication {
    WithApplication() { ensureApplication(); }
};

// Processes events until the condition holds; the bound only guards a broken test, and is
// wide enough for a machine busy with other builds.
inline bool processEventsUntil(const std::function<bool()>& done, int boundMs = 60000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.hasExpired(boundMs)) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

}  // namespace testsupport
