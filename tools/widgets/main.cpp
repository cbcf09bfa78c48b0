// quorva-widgets: the home-screen widgets of the desktop, a small process of its own that reads
// the app-group container the app shares with it.

#include "tools/widgets/WidgetLinkOpener.h"
#include "tools/widgets/WidgetsWindow.h"
#include "app/Utils/AppGroup.h"
#include "app/Utils/Configuration/DeploymentConfiguration.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/CurlLibrary.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlatformPaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// QUORVA_APP_PROGRAM, else the app beside this build's tools.
std::filesystem::path appProgram() {
    // getenv returns null only for an unset variable, so one set to an empty string still counts
    // as given.
    if (const char* given = std::getenv("QUORVA_APP_PROGRAM")) return given;
    // applicationDirPath needs the QApplication to exist, so this may only be called after main
    // has built it. Two levels are removed from the directory: build/tools/widgets leads to
    // build/app/quorva-sport.
    const std::filesystem::path here = QCoreApplication::applicationDirPath().toStdString();
    return here.parent_path().parent_path() / "app" / "quorva-sport";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quorva Sport Widgets");
    ZNTDesignSystem::ZNTFontRegistry::registerFontsInBackground();
    platform::CurlLibrary::loadInBackground();

    const auto& group = quorva::AppGroup::identifier();
    // A missing group is only reported: the window still opens, and sharedDefaults below returns
    // null.
    if (!group) std::fprintf(stderr, "quorva-widgets: the bundle names no app group; nothing to show\n");
    const auto dataRoot = platform::PlatformPaths().dataRoot();
    // openLink keeps a reference to this object, so it must be declared before the window and thus
    // be destroyed after it.
    const quorva::widgets::WidgetLinkOpener opener(dataRoot, appProgram());

    quorva::widgets::WidgetsEnvironment environment;
    // Asks for the path again at each call; nullopt means there is no container.
    environment.container = []() -> std::optional<std::filesystem::path> {
        const auto path = quorva::AppGroup::containerPath();
        return path ? std::optional<std::filesystem::path>(*path) : std::nullopt;
    };
    // Read afresh at each access: the app writes the file from its own process.
    environment.sharedDefaults = [group]() -> std::shared_ptr<platform::KeyValueStore> {
        if (!group) return nullptr;
        return std::make_shared<platform::KeyValueStore>(platform::PlatformPaths().preferencesDirectory(), *group);
    };
    environment.backendBaseUrl = quorva::DeploymentConfiguration::shared().backendBaseUrl;
    environment.transport = std::make_shared<platform::CurlHttpTransport>();
    environment.mainQueue = std::make_shared<platform::QtMainQueue>();
    environment.openLink = [&opener](const std::string& link) {
        // A failed opening is logged and the process carries on.
        if (!opener.open(link)) std::fprintf(stderr, "quorva-widgets: the app could not be opened on %s\n", link.c_str());
    };

    quorva::widgets::WidgetsWindow window(environment);
    window.show();
    // The path returned by container() is a temporary that lives until the end of this statement,
    // long enough for c_str() to be printed.
    std::printf("quorva-widgets started, container %s\n",
                environment.container() ? environment.container()->c_str() : "(none)");
    // stdout is buffered when it goes to a pipe, and exec blocks, so without the flush a waiting
    // reader would not see the line until exit.
    std::fflush(stdout);
    return QApplication::exec();
}
