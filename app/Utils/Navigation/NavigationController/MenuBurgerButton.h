#pragma once

#include "app/Utils/Navigation/NavigationController/ViewControllerMenuDelegate.h"

#include "platform/ui/ViewController.h"

#include <memory>

namespace quorva {

inline constexpr const char* kMenuBurgerButtonIdentifier = "vod.evidavozide.menu.burgerbutton";

// Puts the burger-menu button at the left of the screen's navigation bar; a tap asks the
// delegate (held weakly) to open the menu.
void addMenuBurgerButton(platform::ui::ViewController& controller, std::weak_ptr<ViewControllerMenuDelegate> target);

}  // namespace quorva
