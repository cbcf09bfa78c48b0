/*
 * Registers a factory with the navigation that assembles the button's screen on demand. Each call
 * makes a new presenter and controller, while the use cases are shared between them.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonBuilder.h"

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewController.h"
#include "app/Navigation/DesktopNavigation.h"

namespace quorva {

void FloatingButtonBuilder::install(DesktopNavigation& navigation, Dependencies dependencies) {
    // Held weakly, so the factory kept by the navigation doesn't extend the coordinator's life.
    const std::weak_ptr<AppCoordinatorProtocol> coordinator = navigation.coordinator();
    navigation.setFloatingButtonBuilder([dependencies, coordinator] {
        auto presenter =
            std::make_shared<FloatingButtonPresenter>(dependencies.floatingButtonUseCase, dependencies.trackingUseCase);
        presenter->setCoordinator(coordinator);
        return std::shared_ptr<platform::ui::ViewController>(std::make_shared<FloatingButtonViewController>(presenter));
    });
}

}  // namespace quorva
