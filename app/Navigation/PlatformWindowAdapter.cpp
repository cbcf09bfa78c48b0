#include "app/Navigation/PlatformWindowAdapter.h"

#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/Logging/DLog.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace quorva {

void PlatformWindowAdapter::setInterfaceStyle(AppInterfaceStyle style) {
    const Appearance appearance = style == AppInterfaceStyle::dark    ? Appearance::dark
                                  : style == AppInterfaceStyle::light ? Appearance::light
                                                                      : systemAppearance();
    // The whole running app recolours: every window, the palette, the named colours and images.
    switchAppearance(appearance);
}

void PlatformWindowAdapter::setRoot(const AppScreen& screen) {
    m_window.setRootViewController(m_screens->make(screen));
    m_rootTabBar.reset();
    m_rootIsSplash = screen.kind == AppScreen::Kind::splash;
}

void PlatformWindowAdapter::setRoot(const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) {
    if (m_rootTabBar == tabBar) return;
    const auto* view = dynamic_cast<const AppCoordinatorTabBarView*>(tabBar.get());
    if (!view) return;
    m_window.setRootViewController(view->rootViewController());
    m_rootTabBar = tabBar;
    m_rootIsSplash = false;
}

void PlatformWindowAdapter::retireVisibleScreens() {
    const auto& root = m_window.rootViewController();
    if (root && root->presentedViewController()) root->dismiss(false);
}

void DesktopSystemServices::open(const platform::Url& url) { openReportingSuccess(url); }

bool DesktopSystemServices::openReportingSuccess(const platform::Url& url) {
    const QUrl address(QString::fromStdString(url.absoluteString()), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}

void DesktopSystemServices::openSystemSettings() {
    DLog::info("No system settings page to open on the desktop", QUORVA_LOG_SITE);
}

}  // namespace quorva
