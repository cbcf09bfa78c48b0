/*
 * Registers the maker of the floating button's host; each run pairs a fresh presenter with the app
 * coordinator.
 */
#include "app/Navigation/Demat/FloatingButtonBuilder.h"

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewController.h"
#include "app/Navigation/DesktopNavigation.h"

namespace quorva {

void FloatingButtonBuilder::install(DesktopNavigation& navigation, PresenterFactory makePresenter) {
    // Held weakly: the closure lands in a slot the coordinator's own factory shares, so a strong
    // pointer could form a cycle.
    const std::weak_ptr<AppCoordinatorProtocol> coordinator = navigation.coordinator();
    navigation.setFloatingButtonBuilder([makePresenter = std::move(makePresenter), coordinator] {
        auto presenter = makePresenter();
        presenter->setCoordinator(coordinator);
        return std::shared_ptr<platform::ui::ViewController>(std::make_shared<FloatingButtonViewController>(presenter));
    });
}

}  // namespace quorva
