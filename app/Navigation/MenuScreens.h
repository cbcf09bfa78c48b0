#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Navigation/AppScreenFactory.h"
#include "app/Navigation/TabBar/SideMenu.h"

namespace quorva {

// The side menu of a tab bar, its presenter navigating with `coordinator`.
SideMenu makeSideMenu(AppCoordinatorProtocol& coordinator);

// The screens the menu's entries open: dark mode, contact, the help pages and the legal page.
// Each builder resolves its presenter from the ServiceLocator when the screen is asked for.
void registerMenuScreens(AppScreenFactory& screens);

}  // namespace quorva
