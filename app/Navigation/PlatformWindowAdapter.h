#pragma once

#include "app/Navigation/AppCoordinatorWindowProtocol.h"
#include "app/Navigation/AppScreenFactory.h"
#include "platform/net/DesktopHandOffRule.h"
#include "platform/ui/DesktopColorScheme.h"
#include "platform/ui/Window.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// The coordinator's window on the platform window. It keeps the tab bar it shows alive; any
// other root releases it.
class PlatformWindowAdapter final : public AppCoordinatorWindowProtocol {
public:
    PlatformWindowAdapter(platform::ui::Window& window, std::shared_ptr<const AppScreenFactory> screens);

    void makeKeyAndVisible() override { m_window.makeKeyAndVisible(); }
    // "Follow the system" takes the colour scheme the desktop reports, and its changes while
    // the choice stands; without one, the desktop's look as its palette tells it.
    void setInterfaceStyle(AppInterfaceStyle style) override;
    void setBackgroundColor(const ColorResource& color) override;
    bool hasRoot() const override { return m_window.rootViewController() != nullptr; }
    bool rootIs(const AppCoordinatorTabBarProtocol& tabBar) const override { return m_rootTabBar.get() == &tabBar; }
    bool rootIsSplash() const override { return m_rootIsSplash; }
    void setRoot(const AppScreen& screen) override;
    void setRoot(const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) override;
    // Also tells the top-most visible screen that it disappeared and left its parent: the
    // screens that stop their work there stop it before the new root replaces them.
    void retireVisibleScreens() override;

private:
    void followDesktop();

    platform::ui::Window& m_window;
    std::shared_ptr<const AppScreenFactory> m_screens;
    std::unique_ptr<platform::ui::DesktopColorScheme> m_desktopScheme;
    bool m_followsDesktop = false;
    bool m_desktopSchemeAsked = false;
    std::shared_ptr<AppCoordinatorTabBarProtocol> m_rootTabBar;
    bool m_rootIsSplash = false;
    // The window's background painter, owned by the window.
    QPointer<QObject> m_background;
};

// The system around the app on the desktop.
class DesktopSystemServices final : public AppCoordinatorSystemProtocol {
public:
    // A page, a mail address or a phone number, through the desktop's one door.
    void open(const platform::Url& url) override;
    // False when `platform::DesktopHandOffRule` refuses the address (an https page unless
    // `accepts` says more) or the desktop has no handler for it.
    static bool openReportingSuccess(const platform::Url& url, platform::DesktopHandOffRule::Accepts accepts = {});
    // The desktop has no settings page for one app's permissions.
    void openSystemSettings() override;
    // The desktop keeps no camera permission for the app: the app's own permission screen comes
    // first, and the permission it keeps decides between it and the scanner.
    bool isCameraAuthorized() const override { return false; }
    // Desktop notifications need no permission.
    void systemNotificationsStatus(std::function<void(int)> completion) override { completion(1); }
};

}  // namespace quorva
