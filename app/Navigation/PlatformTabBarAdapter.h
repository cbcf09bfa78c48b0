#pragma once

#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"
#include "app/Navigation/AppScreenFactory.h"
#include "app/Navigation/TabBar/TabBarClickTrackingProtocol.h"
#include "app/Navigation/TabBar/SideMenu.h"
#include "app/Navigation/TabBar/TabBarCoordinatorProtocol.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/NavigationController.h"

#include <memory>
#include <vector>

namespace quorva {

class AppCoordinatorProtocol;

// Something the window can show as its root for a tab bar the coordinator drives.
class AppCoordinatorTabBarView {
public:
    virtual ~AppCoordinatorTabBarView() = default;
    virtual std::shared_ptr<platform::ui::ViewController> rootViewController() const = 0;
};

// The coordinator's tab bar on the app's styled tab bar controller: five ZNT navigation stacks
// whose roots come from the screen factory and carry the burger button. The tab bar's presenter
// takes its routes (home, the winnings-transfer page) back to the coordinator.
class PlatformTabBarAdapter final : public AppCoordinatorTabBarProtocol,
                                    public AppCoordinatorTabBarView,
                                    private platform::ui::NavigationControllerDelegate {
public:
    PlatformTabBarAdapter(AppCoordinatorProtocol& coordinator, std::shared_ptr<const AppScreenFactory> screens,
                          std::shared_ptr<ZNTTabBarPresenterProtocol> presenter,
                          std::shared_ptr<TabBarClickTrackingProtocol> analytics = nullptr,
                          std::shared_ptr<platform::ui::ViewController> floatingButton = nullptr, SideMenu menu = {},
                          std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr,
                          std::shared_ptr<platform::DispatchQueueProtocol> aheadQueue = nullptr);
    ~PlatformTabBarAdapter() override;

    std::shared_ptr<platform::ui::ViewController> rootViewController() const override { return m_tabs; }
    const std::shared_ptr<ZNTTabBarController>& tabBarController() const { return m_tabs; }
    bool isFloatingButtonVisible() const { return m_floatingButtonVisible; }

    void setTabs(const std::vector<AppScreen>& roots) override;
    int selectedIndex() const override { return m_tabs->selectedIndex(); }
    void selectTab(int index) override;
    void resetStack(int index) override;
    bool pushOnSelectedTab(const AppScreen& screen, bool resetFirst, bool hidesBottomBar) override;
    void popSelectedTab() override;
    std::optional<AppScreenIdentity> topScreenOfSelectedTab() const override;
    // The screen last pushed on the selected tab is still sliding in.
    bool isSelectedTabPushing() const override;
    void closeMenu() override;
    void setFloatingButtonVisible(bool visible) override;
    void present(const AppScreen& screen, Presentation presentation) override;
    std::optional<AppScreen::Kind> presentedScreen() const override;
    void dismissPresented(bool animated, std::function<void()> completion) override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction, const std::string& secondaryTitle) override;
    void showAppRatingPopup() override;
    void handleKowletLink(const std::string& url) override;

private:
    void willShow(platform::ui::NavigationController& navigation, platform::ui::ViewController& controller,
                  bool animated) override;
    void selectedTabDidChange();
    platform::ui::NavigationController* navigationAt(int index) const;
    void dismissWhatCoversTheStack(platform::ui::NavigationController& navigation);

    AppCoordinatorProtocol& m_coordinator;
    std::shared_ptr<const AppScreenFactory> m_screens;
    // The presenter's routes into the coordinator; the tab bar holds them weakly.
    std::shared_ptr<TabBarCoordinatorProtocol> m_routes;
    std::shared_ptr<ZNTTabBarController> m_tabs;
    std::weak_ptr<platform::ui::ViewController> m_lastPushed;
    std::weak_ptr<platform::ui::ViewController> m_presented;
    std::optional<AppScreen::Kind> m_presentedKind;
    bool m_floatingButtonVisible = true;
    std::shared_ptr<platform::ui::ViewController> m_floatingButton;
};

}  // namespace quorva
