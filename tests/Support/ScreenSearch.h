#pragma once

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/ViewController.h"

namespace testsupport {

// The first screen of that type under `from`, whatever holds it: a presentation (over a tab bar
// too), a navigation stack, a tab or a parent screen.
template <class Screen>
Screen* firstScreen(platform::ui::ViewController* from) {
    if (!from) return nullptr;
    if (auto* found = dynamic_cast<Screen*>(from)) return found;
    if (auto* found = firstScreen<Screen>(from->presentedViewController().get())) return found;
    for (const auto& child : from->childViewControllers()) {
        if (auto* found = firstScreen<Screen>(child.get())) return found;
    }
    if (auto* stack = dynamic_cast<platform::ui::NavigationController*>(from)) {
        for (const auto& child : stack->viewControllers()) {
            if (auto* found = firstScreen<Screen>(child.get())) return found;
        }
    }
    if (auto* tabs = dynamic_cast<platform::ui::TabBarController*>(from)) {
        for (const auto& child : tabs->viewControllers()) {
            if (auto* found = firstScreen<Screen>(child.get())) return found;
        }
    }
    return nullptr;
}

}  // namespace testsupport
