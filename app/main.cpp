// Process entry: builds the app through its composition root and starts the run loop.

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Data/Source/Store/Alert/RealmStorageFullAlert.h"
#include "app/Data/Source/Store/RealmConfiguration.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/Navigation/DeepLinkInbox.h"
#include "app/Navigation/LinkHandOff.h"
#include "app/QuorvaSportAppDelegate/DesktopLaunch.h"
#include "app/QuorvaSportAppDelegate/FrameWatch.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/net/CurlLibrary.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/PlatformPaths.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalFds[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(gSignalFds[0], &byte, 1);
}

// Without a display the app still runs, offscreen, so it can be driven and stopped.
void chooseOffscreenWithoutDisplay() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// "--exit-after-first-frame" or QUORVA_EXIT_AFTER_FIRST_FRAME=1: the run ends once the tab bar
// has been drawn, after printing how long the window's first frame (the splash's) and the tab
// bar's took since the process started (the cold-start benchmark reads both).
bool exitsAfterFirstFrame(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-after-first-frame") == 0) return true;
    }
    const char* variable = std::getenv("QUORVA_EXIT_AFTER_FIRST_FRAME");
    return variable && std::strcmp(variable, "1") == 0;
}

class FirstFrameWatcher final : public QObject {
public:
    FirstFrameWatcher(platform::ui::Window& window, QElapsedTimer started)
        : m_window(window), m_started(started) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_firstFrameDrawn && quorva::FrameWatch::isFramePaint(m_window, watched, event)) {
            m_firstFrameDrawn = true;
            std::printf("first frame drawn after %lld ms\n", static_cast<long long>(m_started.elapsed()));
            std::fflush(stdout);
        }
        if (!m_done && quorva::FrameWatch::isTabFramePaint(m_window, watched, event)) {
            m_done = true;
            std::printf("first tab frame drawn after %lld ms with %lld widgets\n", static_cast<long long>(m_started.elapsed()),
                        static_cast<long long>(m_window.findChildren<QWidget*>().size() + 1));
            std::fflush(stdout);
            // QUORVA_FIRST_FRAME_PICTURE=<file.png>: what was drawn, for a person to look at.
            if (const char* picture = std::getenv("QUORVA_FIRST_FRAME_PICTURE")) {
                QTimer::singleShot(0, &m_window, [this, file = QString::fromLocal8Bit(picture)] { m_window.grab().save(file); });
            }
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    platform::ui::Window& m_window;
    QElapsedTimer m_started;
    bool m_firstFrameDrawn = false;
    bool m_done = false;
};

// A line for the log and for whoever watches the process's output.
void announce(const std::string& line) {
    DLOG_INFO(line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// How long a second start waits for the instance that holds the data folder to listen.
constexpr std::chrono::milliseconds kListenerPatience(3000);

// A start that found the data folder held: it hands its link, or without one the request to
// come forward, to the instance that holds it, and ends with what the process returns.
int handOverToTheRunningInstance(const platform::DataFolderLockError& lockError, quorva::LinkHandOff& links,
                                 const char* link) {
    if (lockError.kind != platform::DataFolderLockError::Kind::heldByAnother) {
        std::fprintf(stderr, "quorva-sport: the data folder cannot be used: %s\n", lockError.message.c_str());
        return 1;
    }
    if (link) {
        if (const auto refusal = quorva::LinkMessage::refusal(link)) {
            std::fprintf(stderr, "quorva-sport: the link was not handed to the running instance: %s\n", refusal->c_str());
            return 1;
        }
    }
    if (links.sendToRunningInstance(link ? link : "", kListenerPatience)) {
        std::printf(link ? "quorva-sport handed its link to the running instance\n"
                         : "quorva-sport brought the running instance forward\n");
        return 0;
    }
    std::fprintf(stderr, "quorva-sport: another instance holds the data folder but does not answer (%s)\n",
                 lockError.message.c_str());
    return 1;
}

// Shows the window in front again, unless the launch has not shown it yet.
void bringForward(QWidget* window) {
    if (window == nullptr || (!window->isVisible() && !window->isMinimized())) return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer started;
    started.start();
    platform::CurlLibrary::prepareProcess();
    quorva::SqliteDbManager::configureLibrary();
    // One process per data folder: the lock comes before anything opens the folder's files and
    // is held until the process ends. A start that finds it held hands over and ends there.
    const char* launchLink = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    const auto dataRoot = platform::PlatformPaths().dataRoot();
    auto folderLock = platform::DataFolderLock::acquire(dataRoot);
    quorva::LinkHandOff links(quorva::LinkHandOff::socketNameFor(dataRoot));
    if (folderLock.isFailure()) return handOverToTheRunningInstance(folderLock.error(), links, launchLink);

    chooseOffscreenWithoutDisplay();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quorva Sport");

    if (launchLink) quorva::DeepLinkInbox::shared().receive(launchLink);
    // The fonts register beside the launch's first steps; the launch's font step waits for them.
    ZNTDesignSystem::ZNTFontRegistry::registerFontsInBackground();
    // Another start's link waits in the inbox like the launch's own; an empty message only asks
    // for the window.
    QPointer<QWidget> mainWindow;
    links.listen([&mainWindow](const std::string& link) {
        bringForward(mainWindow);
        if (link.empty()) {
            announce("quorva-sport brought forward by another start");
            return;
        }
        announce("quorva-sport took a link from another start: " + quorva::loggableUrl(link));
        quorva::DeepLinkInbox::shared().receive(link);
    });

    // SIGINT/SIGTERM end the run loop normally, so everything is torn down in order.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalFds) == 0) {
        std::signal(SIGINT, onTerminationSignal);
        std::signal(SIGTERM, onTerminationSignal);
        auto* notifier = new QSocketNotifier(gSignalFds[1], QSocketNotifier::Read, &application);
        QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
            char byte = 0;
            [[maybe_unused]] const auto got = ::read(gSignalFds[1], &byte, 1);
            QApplication::quit();
        });
    }

    auto mainQueue = std::make_shared<platform::QtMainQueue>();
    quorva::RealmDB::setEnvironment(
        {[] { return quorva::RealmConfiguration::configuration(); }, mainQueue,
         quorva::RealmStorageFullAlert::presenter(mainQueue, {nullptr, [](int status) { std::exit(status); }})});

    // Loading libcurl and the libraries it pulls in takes tens of milliseconds of CPU: it begins
    // now, on a thread of its own, beside the window's construction and first frame, so that the
    // splash's first request finds it loaded or nearly and the tab bar, which follows those
    // requests, comes sooner. The splash's first frame shares the machine with it.
    platform::CurlLibrary::loadInBackground();
    quorva::DesktopLaunch launch(mainQueue, quorva::AppEnvironment::processSources());
    mainWindow = &launch.window();
    FirstFrameWatcher firstFrame(launch.window(), started);
    if (exitsAfterFirstFrame(argc, argv)) application.installEventFilter(&firstFrame);
    launch.start(launch.userInterface(platform::PlatformPaths().dataRoot() / "ImageCache"),
                 quorva::LaunchOptions{launchLink ? std::optional<std::string>(launchLink) : std::nullopt});
    // Links given at launch, or handed over later by a second start, once the coordinator can take them.
    quorva::DeepLinkInbox::shared().attach(
        [delegate = launch.delegate()](const std::string& link) { delegate->openUrl(platform::Url(link)); });

    const char* backend = std::getenv("QUORVA_BACKEND_URL");
    announce(std::string("quorva-sport started on platform ") + QApplication::platformName().toStdString() +
             ", backend " + (backend ? backend : "(none)"));

    const int status = QApplication::exec();
    quorva::DeepLinkInbox::shared().detach();
    announce("quorva-sport stopped");
    return status;
}
