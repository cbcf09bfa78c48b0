#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

// The blocking alert shown when the object store finds the disk full: a window of its own
// above every other one, with "Réglages" (opens the app's settings, then quits) and
// "Quitter l'application" (quits). Nothing else can be done from it.
class RealmStorageFullAlert {
public:
    struct Actions {
        // Opens the app's settings page; nothing is opened when empty.
        std::function<void()> openSettings;
        // Ends the process with the given status (std::exit unless replaced).
        std::function<void(int)> exit;
    };

    static constexpr const char* settingsActionIdentifier = "realm.storageFull.settings";
    static constexpr const char* quitActionIdentifier = "realm.storageFull.quit";

    // Builds the window, makes it key and visible and presents the alert in it. The caller
    // keeps the window alive.
    static std::unique_ptr<platform::ui::Window> present(const std::string& title, Actions actions);

    // What RealmDB calls on a full disk, from any thread: the alert is built on `mainQueue`
    // with the localized title, and its window lives until the process ends.
    static std::function<void()> presenter(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, Actions actions);
};

}  // namespace quorva
