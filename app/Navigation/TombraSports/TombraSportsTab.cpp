#include "app/Navigation/TombraSports/TombraSportsTab.h"

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"
#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Navigation/TombraSports/TombraSportsCoordinator.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

namespace quorva {

namespace {

constexpr std::size_t kTombraSportsTab = 4;

std::vector<TombraSportsGridDataModel> openGrids() {
    const auto repository = ServiceLocator::resolve<TombraSportsRepositoryProtocol>();
    return repository ? repository->getGrids(TombraSportsGridStatusRequest{TombraSportsGridStatusRequest::Open{}})
                      : std::vector<TombraSportsGridDataModel>{};
}

// The tab's coordinator of the moment: a new tab bar makes a new one.
class CurrentTombraSportsCoordinator final : public TombraSportsCoordinatorProtocol {
public:
    explicit CurrentTombraSportsCoordinator(std::shared_ptr<std::weak_ptr<TombraSportsCoordinator>> current)
        : m_current(std::move(current)) {}
    void navigate(const TombraSportsCoordinatorDestination& destination) override {
        if (const auto coordinator = m_current->lock()) coordinator->navigate(destination);
    }

private:
    std::shared_ptr<std::weak_ptr<TombraSportsCoordinator>> m_current;
};

}  // namespace

void registerTombraSportsTab(DesktopNavigation& navigation, const AppEnvironment& environment) {
    auto current = std::make_shared<std::weak_ptr<TombraSportsCoordinator>>();
    const std::weak_ptr<AppCoordinatorProtocol> app = navigation.coordinator();
    navigation.setTombraSportsCoordinatorBuilder(
        [current, app](const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) {
            const std::weak_ptr<PlatformTabBarAdapter> tabs = std::dynamic_pointer_cast<PlatformTabBarAdapter>(tabBar);
            TombraSportsCoordinator::Dependencies dependencies;
            // The tab's stack, looked up at each use.
            dependencies.navigationController = [tabs]() -> platform::ui::NavigationController* {
                const auto adapter = tabs.lock();
                if (!adapter) return nullptr;
                const auto& stacks = adapter->tabBarController()->viewControllers();
                return stacks.size() > kTombraSportsTab
                           ? dynamic_cast<platform::ui::NavigationController*>(stacks[kTombraSportsTab].get())
                           : nullptr;
            };
            dependencies.appCoordinator = app;
            dependencies.tabBar = tabBar;
            dependencies.configurationUseCase = ServiceLocator::require<ConfigurationUseCaseProtocol>();
            dependencies.openGrid = [](const std::string& typeDeeplinkId) -> std::optional<std::int64_t> {
                for (const auto& grid : openGrids()) {
                    if (grid.type.deeplink == typeDeeplinkId) return grid.numtirInterne;
                }
                return std::nullopt;
            };
            auto coordinator = std::make_shared<TombraSportsCoordinator>(std::move(dependencies));
            *current = coordinator;
            return std::shared_ptr<TombraSportsCoordinatorProtocol>(coordinator);
        });
    auto forwarding = std::make_shared<CurrentTombraSportsCoordinator>(current);
    navigation.screens().registerBuilder(AppScreen::Kind::tombraSportsTab, [current, forwarding, broadcaster = environment.broadcaster](const AppScreen&) {
        auto presenter = ServiceLocator::require<TombraSportsOpenGridsPresenter>();
        presenter->setCoordinator(forwarding);
        auto list = std::make_shared<TombraSportsOpenGridsViewController>(presenter, broadcaster);
        list->setOpenEstimator([current] {
            if (const auto coordinator = current->lock()) coordinator->navigate(TombraSportsDestination::ReportEstimator{});
        });
        return std::shared_ptr<platform::ui::ViewController>(list);
    });
}

}  // namespace quorva
