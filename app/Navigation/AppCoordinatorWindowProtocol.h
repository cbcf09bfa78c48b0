#pragma once

#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"
#include "app/Utils/Navigation/AppScreen.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <memory>

namespace quorva {

enum class AppInterfaceStyle { unspecified, dark, light };

// The app's one window as the coordinator drives it. The window holds its root; the
// coordinator holds the tab bar only weakly, so replacing the root ends the tab bar.
class AppCoordinatorWindowProtocol {
public:
    virtual ~AppCoordinatorWindowProtocol() = default;

    virtual void makeKeyAndVisible() = 0;
    virtual void setInterfaceStyle(AppInterfaceStyle style) = 0;
    // What shows where no screen covers the window; a named colour, so it follows the look.
    virtual void setBackgroundColor(const ColorResource& color) = 0;

    virtual bool hasRoot() const = 0;
    virtual bool rootIs(const AppCoordinatorTabBarProtocol& tabBar) const = 0;
    // The start-up screen is the root: its checks are running or blocking.
    virtual bool rootIsSplash() const = 0;
    // A screen (splash, onboarding) becomes the root.
    virtual void setRoot(const AppScreen& screen) = 0;
    virtual void setRoot(const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) = 0;
    // Dismisses what the root presents, not animated; then tells the top-most visible screen
    // that it disappeared and left its parent.
    virtual void retireVisibleScreens() = 0;
};

// What the coordinator asks of the system around the app.
class AppCoordinatorSystemProtocol {
public:
    virtual ~AppCoordinatorSystemProtocol() = default;
    // Opens the address with the system's handler (browser, mail, phone).
    virtual void open(const platform::Url& url) = 0;
    virtual void openSystemSettings() = 0;
    virtual bool isCameraAuthorized() const = 0;
    // Not determined 0, authorised 1, denied 2; may answer on another thread.
    virtual void systemNotificationsStatus(std::function<void(int)> completion) = 0;
};

}  // namespace quorva
