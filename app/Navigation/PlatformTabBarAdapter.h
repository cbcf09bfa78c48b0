#pragma once

#include "app/Navigation/AppCoordinatorTabBarProtocol.h"
#include "app/Navigation/AppScreenFactory.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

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

// The coordinator's tab bar on the platform's tab bar controller: five navigation stacks whose
// screens come from the screen factory. No burger menu and no floating button of its own.
class PlatformTabBarAdapter final : public AppCoordinatorTabBarProtocol,
                                    public AppCoordinatorTabBarView,
                                    private platform::ui::NavigationControllerDelegate {
public:
    PlatformTabBarAdapter(AppCoordinatorProtocol& coordinator, std::shared_ptr<const AppScreenFactory> screens);
    ~PlatformTabBarAdapter() override;

    std::shared_ptr<platform::ui::ViewController> rootViewController() const override { return m_tabs; }
    const std::shared_ptr<platform::ui::TabBarController>& tabBarController() const { return m_tabs; }
    bool isFloatingButtonVisible() const { return m_floatingButtonVisible; }

    void setTabs(const std::vector<AppScreen>& roots) override;
    int selectedIndex() const override { return m_tabs->selectedIndex(); }
    void selectTab(int index) override;
    void resetStack(int index) override;
    bool pushOnSelectedTab(const AppScreen& screen, bool resetFirst, bool hidesBottomBar) override;
    void popSelectedTab() override;
    std::optional<AppScreenIdentity> topScreenOfSelectedTab() const override;
    void closeMenu() override {}
    void setFloatingButtonVisible(bool visible) override { m_floatingButtonVisible = visible; }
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
    platform::ui::NavigationController* navigationAt(int index) const;

    AppCoordinatorProtocol& m_coordinator;
    std::shared_ptr<const AppScreenFactory> m_screens;
    std::shared_ptr<platform::ui::TabBarController> m_tabs = std::make_shared<platform::ui::TabBarController>();
    std::weak_ptr<platform::ui::ViewController> m_presented;
    std::optional<AppScreen::Kind> m_presentedKind;
    bool m_floatingButtonVisible = true;
};

}  // namespace quorva
