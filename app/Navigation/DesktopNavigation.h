#pragma once

#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/AppScreenFactory.h"
#include "app/Navigation/TabBar/SideMenu.h"
#include "app/Navigation/TabBar/TabBarClickTrackingProtocol.h"
#include "app/Navigation/TabBar/ZNTTabBarPresenterProtocol.h"
#include "platform/ui/Window.h"

#include <functional>
#include <memory>

namespace quorva {

// The navigation of the running program: the app coordinator on the platform window, with
// the app's tab bar and its presenter. The screens and the child coordinators are the ones the
// features register; a screen or a coordinator nobody registered is not shown (see
// AppScreenFactory), and the sports tab's coordinator is made here.
class DesktopNavigation {
public:
    // What each tab bar is made with.
    struct TabBarServices {
        // A new presenter for each tab bar; one that does nothing when empty.
        std::function<std::shared_ptr<ZNTTabBarPresenterProtocol>()> makePresenter;
        // Where the tab bar's own clicks go; none are sent without it.
        std::shared_ptr<TabBarClickTrackingProtocol> analytics;
        // The side menu of each tab bar, given the coordinator it navigates with; a plain
        // panel when empty.
        std::function<SideMenu(AppCoordinatorProtocol&)> makeMenu;
    };

    // `dependencies`: the plain collaborators the composition root resolves; the window,
    // system and factory are made here over the platform window.
    DesktopNavigation(platform::ui::Window& window, AppCoordinator::Dependencies dependencies, TabBarServices tabBar = {});

    const std::shared_ptr<AppCoordinator>& coordinator() const { return m_coordinator; }
    platform::ui::Window& window() const { return m_window; }
    // Features register their screens here.
    AppScreenFactory& screens() { return *m_screens; }
    // The bet-slip area's coordinator, made each time the area opens; without it the area does
    // not open.
    using DematCoordinatorBuilder = std::function<std::shared_ptr<DematCoordinatorProtocol>()>;
    void setDematCoordinatorBuilder(DematCoordinatorBuilder builder) { *m_dematBuilder = std::move(builder); }
    // The host of the floating cart button, made with the tab bar; none leaves the corner empty.
    using FloatingButtonBuilder = std::function<std::shared_ptr<platform::ui::ViewController>()>;
    void setFloatingButtonBuilder(FloatingButtonBuilder builder) { *m_floatingButtonBuilder = std::move(builder); }
    // The home tab's coordinator, made when the tab bar is; without it home's links lead nowhere.
    using HomeCoordinatorBuilder =
        std::function<std::shared_ptr<HomeCoordinatorProtocol>(const std::shared_ptr<AppCoordinatorTabBarProtocol>&)>;
    void setHomeCoordinatorBuilder(HomeCoordinatorBuilder builder) { *m_homeBuilder = std::move(builder); }
    // Told of the sports tab's coordinator made with each tab bar, after the tab's root screen.
    using SportsCoordinatorListener = std::function<void(const std::shared_ptr<SportsCoordinatorProtocol>&)>;
    void setSportsCoordinatorListener(SportsCoordinatorListener listener) { *m_sportsListener = std::move(listener); }
    // The pool-game tab's coordinator, made when the tab bar is; without it its links lead nowhere.
    using TombraSportsCoordinatorBuilder = std::function<std::shared_ptr<TombraSportsCoordinatorProtocol>(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>&)>;
    void setTombraSportsCoordinatorBuilder(TombraSportsCoordinatorBuilder builder) {
        *m_tombraSportsBuilder = std::move(builder);
    }
    // The consent pop-in's coordinator, made right after the pop-in is presented.
    using PrivacyCoordinatorBuilder = std::function<std::shared_ptr<PrivacyCoordinatorProtocol>()>;
    void setPrivacyCoordinatorBuilder(PrivacyCoordinatorBuilder builder) { *m_privacyBuilder = std::move(builder); }

private:
    platform::ui::Window& m_window;
    std::shared_ptr<AppScreenFactory> m_screens = std::make_shared<AppScreenFactory>();
    std::shared_ptr<DematCoordinatorBuilder> m_dematBuilder = std::make_shared<DematCoordinatorBuilder>();
    std::shared_ptr<FloatingButtonBuilder> m_floatingButtonBuilder = std::make_shared<FloatingButtonBuilder>();
    std::shared_ptr<HomeCoordinatorBuilder> m_homeBuilder = std::make_shared<HomeCoordinatorBuilder>();
    std::shared_ptr<SportsCoordinatorListener> m_sportsListener = std::make_shared<SportsCoordinatorListener>();
    std::shared_ptr<PrivacyCoordinatorBuilder> m_privacyBuilder = std::make_shared<PrivacyCoordinatorBuilder>();
    std::shared_ptr<TombraSportsCoordinatorBuilder> m_tombraSportsBuilder = std::make_shared<TombraSportsCoordinatorBuilder>();
    std::shared_ptr<AppCoordinator> m_coordinator;
};

}  // namespace quorva
