/*
 * Builds the app coordinator over the platform window and supplies the factory it gets its tab bar
 * and child coordinators from. The constructor fills in the window, system and factory, then hands
 * the dependencies over. Features register their builders afterwards through the setters, which
 * write into function slots shared with the factory. Each factory call reads its slot at that
 * moment, and an empty slot gives a null coordinator. The sports coordinator is the exception: it
 * is built here and then shown to the registered listener.
 */
#include "app/Navigation/DesktopNavigation.h"

#include "app/Feature/Promos/Presentation/PromosCoordinator.h"

#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Navigation/PlatformWindowAdapter.h"
#include "app/Navigation/Sports/SportsCoordinator.h"
#include "app/Navigation/TabBar/StillTabBarPresenter.h"

namespace quorva {

namespace {

// Holds pointers to the builder slots rather than copies of the functions, so a builder set or
// replaced after construction is used from the next call on.
class DesktopAppCoordinatorFactory final : public AppCoordinatorFactoryProtocol {
public:
    DesktopAppCoordinatorFactory(std::shared_ptr<const AppScreenFactory> screens, DesktopNavigation::TabBarServices tabBar,
                                 std::shared_ptr<const DesktopNavigation::DematCoordinatorBuilder> dematBuilder,
                                 std::shared_ptr<const DesktopNavigation::FloatingButtonBuilder> floatingButtonBuilder,
                                 std::shared_ptr<const DesktopNavigation::HomeCoordinatorBuilder> homeBuilder,
                                 std::shared_ptr<const DesktopNavigation::SportsCoordinatorListener> sportsListener,
                                 std::shared_ptr<const DesktopNavigation::PrivacyCoordinatorBuilder> privacyBuilder,
                                 std::shared_ptr<const DesktopNavigation::TombraSportsCoordinatorBuilder> tombraSportsBuilder,
                                 std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                 std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
        : m_screens(std::move(screens)),
          m_tabBar(std::move(tabBar)),
          m_dematBuilder(std::move(dematBuilder)),
          m_floatingButtonBuilder(std::move(floatingButtonBuilder)),
          m_homeBuilder(std::move(homeBuilder)),
          m_sportsListener(std::move(sportsListener)),
          m_privacyBuilder(std::move(privacyBuilder)),
          m_tombraSportsBuilder(std::move(tombraSportsBuilder)),
          m_mainQueue(std::move(mainQueue)),
          m_broadcaster(std::move(broadcaster)) {}

    std::shared_ptr<AppCoordinatorTabBarProtocol> makeTabBar(AppCoordinatorProtocol& coordinator) override {
        // Remembered for makeSportsCoordinator, which copies this pointer: the tab bar has to be
        // made first, or the sports and promos coordinators receive an empty one.
        if (auto* app = dynamic_cast<AppCoordinator*>(&coordinator)) m_appCoordinator = app->weak_from_this();
        // makePresenter is called unchecked because the DesktopNavigation constructor has replaced
        // an empty one.
        return std::make_shared<PlatformTabBarAdapter>(coordinator, m_screens, m_tabBar.makePresenter(),
                                                       m_tabBar.analytics,
                                                       *m_floatingButtonBuilder ? (*m_floatingButtonBuilder)() : nullptr,
                                                       m_tabBar.makeMenu ? m_tabBar.makeMenu(coordinator) : SideMenu{},
                                                       m_broadcaster, m_mainQueue);
    }
    std::shared_ptr<HomeCoordinatorProtocol> makeHomeCoordinator(const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) override {
        // The test looks at the function inside the slot, not at the slot pointer; calling an
        // empty std::function would throw.
        return *m_homeBuilder ? (*m_homeBuilder)(tabBar) : nullptr;
    }
    std::shared_ptr<SportsCoordinatorProtocol> makeSportsCoordinator(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) override {
        // The sports tab's stack, looked up at each push.
        const std::weak_ptr<PlatformTabBarAdapter> tabs = std::dynamic_pointer_cast<PlatformTabBarAdapter>(tabBar);
        // The lookup captures the tab bar weakly, so the coordinator doesn't keep it alive; once
        // the bar is gone, or if it is another kind of tab bar, the lookup gives null.
        auto coordinator = std::make_shared<SportsCoordinator>(
            [tabs]() -> platform::ui::NavigationController* {
                const auto adapter = tabs.lock();
                if (!adapter) return nullptr;
                const auto& stacks = adapter->tabBarController()->viewControllers();
                // The sports stack is the third one, at index 2: with two stacks the size check
                // gives null instead of reading past the end, and a third that isn't a navigation
                // controller gives null too.
                return stacks.size() > 2 ? dynamic_cast<platform::ui::NavigationController*>(stacks[2].get()) : nullptr;
            },
            m_appCoordinator, m_mainQueue, m_broadcaster,
            std::make_shared<PromosCoordinator>(tabBar, m_appCoordinator, [](const platform::Url& url) {
                return DesktopSystemServices::openReportingSuccess(url);
            }));
        // The listener runs before the caller receives the coordinator.
        if (*m_sportsListener) (*m_sportsListener)(coordinator);
        return coordinator;
    }
    std::shared_ptr<TombraSportsCoordinatorProtocol> makeTombraSportsCoordinator(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) override {
        return *m_tombraSportsBuilder ? (*m_tombraSportsBuilder)(tabBar) : nullptr;
    }
    std::shared_ptr<DematCoordinatorProtocol> makeDematCoordinator() override {
        // Nothing is cached here; each call runs the builder again.
        return *m_dematBuilder ? (*m_dematBuilder)() : nullptr;
    }
    std::shared_ptr<PrivacyCoordinatorProtocol> makePrivacyCoordinator(AppCoordinatorProtocol&) override {
        return *m_privacyBuilder ? (*m_privacyBuilder)() : nullptr;
    }

private:
    std::shared_ptr<const AppScreenFactory> m_screens;
    DesktopNavigation::TabBarServices m_tabBar;
    // Const on this side: the factory can call what a slot holds, while only DesktopNavigation's
    // setters change it.
    std::shared_ptr<const DesktopNavigation::DematCoordinatorBuilder> m_dematBuilder;
    std::shared_ptr<const DesktopNavigation::FloatingButtonBuilder> m_floatingButtonBuilder;
    std::shared_ptr<const DesktopNavigation::HomeCoordinatorBuilder> m_homeBuilder;
    std::shared_ptr<const DesktopNavigation::SportsCoordinatorListener> m_sportsListener;
    std::shared_ptr<const DesktopNavigation::PrivacyCoordinatorBuilder> m_privacyBuilder;
    std::shared_ptr<const DesktopNavigation::TombraSportsCoordinatorBuilder> m_tombraSportsBuilder;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    // Weak because the coordinator is given this factory; a strong pointer back could keep both
    // alive.
    std::weak_ptr<AppCoordinatorProtocol> m_appCoordinator;
};

}  // namespace

// The window is kept by reference and must outlive this object. The slots and the screen registry
// have default initializers, so they exist before the body shares them.
DesktopNavigation::DesktopNavigation(platform::ui::Window& window, AppCoordinator::Dependencies dependencies,
                                     TabBarServices tabBar)
    : m_window(window) {
    if (!tabBar.makePresenter) tabBar.makePresenter = [] { return std::make_shared<StillTabBarPresenter>(); };
    // The window adapter and the factory share one screen registry, so screens registered later
    // through screens() reach both.
    dependencies.window = std::make_shared<PlatformWindowAdapter>(window, m_screens);
    dependencies.system = std::make_shared<DesktopSystemServices>();
    // The slots are still empty here. The queue and broadcaster are copied out now, before the
    // dependencies are moved away below.
    dependencies.factory = std::make_shared<DesktopAppCoordinatorFactory>(m_screens, std::move(tabBar), m_dematBuilder,
                                                                         m_floatingButtonBuilder, m_homeBuilder, m_sportsListener,
                                                                         m_privacyBuilder, m_tombraSportsBuilder, dependencies.mainQueue,
                                                                         dependencies.broadcaster);
    // Owned by a shared pointer, which weak_from_this in makeTabBar relies on.
    m_coordinator = std::make_shared<AppCoordinator>(std::move(dependencies));
}

}  // namespace quorva
