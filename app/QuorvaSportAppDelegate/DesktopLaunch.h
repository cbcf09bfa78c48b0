#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/CompositionRoot.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/QuorvaSportAppDelegate/DesktopAppLifecycle.h"
#include "app/QuorvaSportAppDelegate/LocalNotificationDelivery.h"
#include "app/QuorvaSportAppDelegate/OwnLinkHandler.h"
#include "app/QuorvaSportAppDelegate/QuorvaSportAppDelegate.h"
#include "app/QuorvaSportAppDelegate/FrameWatch.h"
#include "app/Utils/Navigation/QuietSteps.h"
#include "platform/ui/Window.h"

#include <filesystem>
#include <memory>

namespace quorva {

// One run of the app on its main window: the process-wide objects over the given sources, the
// navigation with the features' screens, the application delegate and the desktop's life cycle.
// The process entry makes one; a test makes one per launch over a data folder of its own.
class DesktopLaunch {
public:
    DesktopLaunch(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, const AppEnvironment::Sources& sources);
    ~DesktopLaunch();

    DesktopLaunch(const DesktopLaunch&) = delete;
    DesktopLaunch& operator=(const DesktopLaunch&) = delete;

    // The toolkit's set-up of the launch: the image cache in `imageCacheFolder`, the fonts.
    CompositionRoot::UserInterfaceSetUp userInterface(std::filesystem::path imageCacheFolder) const;
    // Makes the delegate and runs its launch sequence, then delivers the due local notifications
    // every `notificationCheck`; once only.
    void start(CompositionRoot::UserInterfaceSetUp userInterface, const LaunchOptions& options,
               std::chrono::milliseconds notificationCheck = std::chrono::seconds(15));

    platform::ui::Window& window() { return m_window; }
    const AppEnvironment& environment() const { return m_environment; }
    // Empty before `start`.
    const std::shared_ptr<QuorvaSportAppDelegate>& delegate() const { return m_delegate; }
    // Null before `start`.
    LocalNotificationDelivery* localNotifications() const { return m_localNotifications.get(); }

    // How long the player leaves the app untouched before a step of the engine's start runs.
    static constexpr std::chrono::milliseconds kEngineStartQuiet{2000};

private:
    class InputWatch;

    platform::ui::Window m_window;
    std::unique_ptr<FrameWatch> m_frames;
    std::unique_ptr<DesktopNavigation> m_navigation;
    AppEnvironment m_environment;
    std::shared_ptr<QuorvaSportAppDelegate> m_delegate;
    std::shared_ptr<DesktopAppLifecycle> m_lifecycle;
    std::unique_ptr<platform::DesktopNotificationService> m_desktopNotifications;
    std::unique_ptr<LocalNotificationDelivery> m_localNotifications;
    std::unique_ptr<OwnLinkHandler> m_ownLinks;
    std::unique_ptr<QuietSteps> m_quietSteps;
    std::unique_ptr<InputWatch> m_inputWatch;
};

}  // namespace quorva
