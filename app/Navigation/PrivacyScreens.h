#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/DesktopNavigation.h"

namespace quorva {

// Installs the consent screens: the pop-in, presented over the tab
// bar with its own coordinator, and the cookie settings the menu and links push on a tab.
// Called once the modules have registered; `environment` outlives the navigation.
void installPrivacyScreens(DesktopNavigation& navigation, const AppEnvironment& environment);

}  // namespace quorva
