#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/DesktopNavigation.h"

namespace quorva {

// The pool-game tab: its coordinator, made with each tab bar, and its root, the list of open
// grids whose rows open the play grid through that coordinator.
void registerTombraSportsTab(DesktopNavigation& navigation, const AppEnvironment& environment);

}  // namespace quorva
