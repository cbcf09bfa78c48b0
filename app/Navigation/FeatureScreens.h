#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/AppScreenFactory.h"
#include "app/Navigation/DesktopNavigation.h"

#include <memory>

namespace quorva {

// Registers the screens of the built features with the coordinator's screen factory: each
// builder resolves its collaborators from the ServiceLocator when the coordinator asks for
// the screen, so the modules must have registered by then. `environment` outlives the factory.
void registerFeatureScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                            std::weak_ptr<AppCoordinator> coordinator);

// The home tab: its root screen and its coordinator, joined when both exist.
void registerHomeTab(DesktopNavigation& navigation, const AppEnvironment& environment);

// The sports tab: its root screen and the coordinator made with each tab bar, joined.
void registerSportsTab(DesktopNavigation& navigation);

// Puts the bet-slip area (cart, code list, code details) in place of its stand-in, over the
// cart and code services the modules registered. Called, like the above, once they have.
void installBetSlipArea(DesktopNavigation& navigation, const AppEnvironment& environment);

// The floating cart button over the tab screens, over the carts the modules registered; a tap
// opens the bet-slip area.
void installFloatingButton(DesktopNavigation& navigation);

}  // namespace quorva
