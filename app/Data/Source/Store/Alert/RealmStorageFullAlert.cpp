/*
 * Shows a top-most window whose alert offers two ways to end the process. The function returned by
 * presenter can be called from another thread: it queues a block that calls present and holds on
 * to the window. Both buttons finish through the same exit action, which a caller can replace.
 */
#include "app/Data/Source/Store/Alert/RealmStorageFullAlert.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AlertController.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <cstdlib>

namespace quorva {

std::unique_ptr<platform::ui::Window> RealmStorageFullAlert::present(const std::string& title, Actions actions) {
    // Filled in before the button handlers copy the actions, so neither of them can call an empty
    // exit.
    if (!actions.exit) actions.exit = [](int status) { std::exit(status); };
    auto window = std::make_unique<platform::ui::Window>();
    window->setObjectName("realm.storageFull.window");
    // Above every other window, the system's alerts included.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Without a primary screen the window keeps its default geometry.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->geometry());
    // An empty screen the alert is presented from.
    auto root = std::make_shared<platform::ui::ViewController>();
    window->setRootViewController(root);
    // The root controller is set and the window shown before the alert is presented from that
    // controller.
    window->makeKeyAndVisible();

    auto alert = std::make_shared<platform::ui::AlertController>(
        title, std::string(RealmDB::storageFullMessage), platform::ui::AlertControllerStyle::alert);
    alert->addAction({std::string(RealmDB::settingsActionTitle), platform::ui::AlertActionStyle::standard,
                      [actions](const platform::ui::AlertAction&) {
                          // Settings come first, since the default exit doesn't return.
                          if (actions.openSettings) actions.openSettings();
                          actions.exit(0);
                      },
                      true, settingsActionIdentifier});
    alert->addAction({std::string(RealmDB::quitActionTitle), platform::ui::AlertActionStyle::standard,
                      [actions](const platform::ui::AlertAction&) { actions.exit(0); }, true, quitActionIdentifier});
    root->present(alert, true);
    return window;
}

std::function<void()> RealmStorageFullAlert::presenter(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                                       Actions actions) {
    return [mainQueue = std::move(mainQueue), actions = std::move(actions)] {
        // The actions are copied into each block, so the returned function can be called more than
        // once.
        mainQueue->async([actions] {
            // Kept until the process ends (both buttons end it), and never destroyed by the
            // exit handlers, which run after the application object is gone.
            static platform::ui::Window* window = nullptr;
            // A later call replaces the earlier window; on the first call the pointer is null and
            // delete does nothing.
            delete window;
            window = present(R::string::localizable::alertTitle(), actions).release();
        });
    };
}

}  // namespace quorva
