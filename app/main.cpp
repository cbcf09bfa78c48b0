// Process entry: starts the run loop with an empty main window for now.

#include "app/Navigation/DeepLinkInbox.h"
#include "app/Navigation/LinkHandOff.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Views/MainScreen.h"

#include <QApplication>
#include <QMainWindow>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char* argv[]) {
    chooseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quorva Sport");

    quorva::DLog::setUpConsoleLogging();

    // "quorva-sport <link>": a running instance takes the link and this start ends there.
    const char* launchLink = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    quorva::LinkHandOff links(quorva::LinkHandOff::defaultSocketName());
    if (launchLink && links.sendToRunningInstance(launchLink)) return 0;
    if (launchLink) quorva::DeepLinkInbox::shared().receive(launchLink);
    links.listen([](const std::string& link) { quorva::DeepLinkInbox::shared().receive(link); });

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

    QMainWindow window;
    window.setObjectName("quorva.mainWindow");
    window.setWindowTitle("Quorva Sport");
    window.resize(390, 844);
    quorva::MainScreen::adopt(window);
    window.show();

    const char* backend = std::getenv("QUORVA_BACKEND_URL");
    const std::string started = std::string("quorva-sport started on platform ") +
                                QApplication::platformName().toStdString() + ", backend " +
                                (backend ? backend : "(none)");
    DLOG_INFO(started);
    std::printf("%s\n", started.c_str());
    std::fflush(stdout);

    const int status = QApplication::exec();
    DLOG_INFO("quorva-sport stopped");
    std::printf("quorva-sport stopped\n");
    return status;
}
