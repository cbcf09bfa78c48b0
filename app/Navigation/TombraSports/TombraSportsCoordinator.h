#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::ui {
class NavigationController;
}

namespace quorva {


// The pool-game tab's navigation: pushes the play grid (its presenter resolved at each push),
// presents the help page and hands the bet-slip area back to the app coordinator.
class TombraSportsCoordinator final : public TombraSportsCoordinatorProtocol,
                                      public std::enable_shared_from_this<TombraSportsCoordinator> {
public:
    using NavigationControllerProvider = std::function<platform::ui::NavigationController*()>;
    // The draw of the first open grid whose type has this link identifier.
    using OpenGridLookup = std::function<std::optional<std::int64_t>(const std::string& typeDeeplinkId)>;

    struct Dependencies {
        NavigationControllerProvider navigationController;
        std::weak_ptr<AppCoordinatorProtocol> appCoordinator;
        std::weak_ptr<AppCoordinatorTabBarProtocol> tabBar;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        OpenGridLookup openGrid;
    };

    explicit TombraSportsCoordinator(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    void navigate(const TombraSportsCoordinatorDestination& destination) override;
    void showOpenGridsDetails(const std::optional<std::string>& typeDeeplinkId) override;
    void showGridsDetails(std::int64_t numTirInterne) override;
    void showResultedGridDetails(std::int64_t numTirInterne) override;
    void showReportEstimatorDetails(std::int64_t numTirInterne) override;
    void showResults(const std::optional<std::string>& filterTypeDeeplinkId) override;
    void showHelp() override;
    void popToRoot(bool animated) override;

    // No back-swipe on the tab's root; on any screen pushed above it, yes.
    bool shouldBeginInteractivePop() const;

private:
    void push(platform::ui::NavigationController& navigation, const std::shared_ptr<platform::ui::ViewController>& screen);
    platform::ui::NavigationController* navigationController() const;
    // The tab's pages, when they are the root of its stack.
    TombraSportsTabViewController* tabRoot() const;
    void selectPage(TombraSportsTabViewController::PageIndex page);
    // Closes what the tab presents and pops to the tab's root, without animation.
    void returnToRoot();

    Dependencies m_deps;
};

}  // namespace quorva
