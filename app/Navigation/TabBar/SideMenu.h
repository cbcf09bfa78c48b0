#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>

namespace quorva {

// The side menu a tab bar installs: its screen, what rebuilds it at each opening, and where the
// tab bar hands the action that closes the panel.
struct SideMenu {
    std::shared_ptr<platform::ui::ViewController> viewController;
    std::function<void()> refresh;
    std::function<void(std::function<void()> closeMenu)> setCloseAction;
};

}  // namespace quorva
