#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/DesktopNavigation.h"

namespace quorva {

// The open-bets tab: its root screen with its presenter and its own
// coordinator on the tab's stack. Called once the modules have registered; nothing when the
// presenter is not registered.
void registerOpenBetsTab(DesktopNavigation& navigation, const AppEnvironment& environment);

}  // namespace quorva
