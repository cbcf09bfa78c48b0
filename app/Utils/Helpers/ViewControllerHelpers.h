#pragma once

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quorva {
class CounterIconView;
}

namespace quorva::ViewControllerHelpers {

// The next screen's back button shows only the arrow.
void setEmptyBackButtonTitle(platform::ui::ViewController& controller);
// The favourites shortcut as the right bar item: the star with a count badge, `action` on a
// tap. The bar owns the icon; the screen keeps the pointer to set the count.
CounterIconView* addFavoriteEventsNavigationItem(platform::ui::ViewController& controller, std::function<void()> action);
// Embeds `child` in `container`, pinned to its four edges.
void addChild(platform::ui::ViewController& parent, const std::shared_ptr<platform::ui::ViewController>& child,
              QWidget& container);
// The visible screen of the window's root (the key window when none is given).
platform::ui::ViewController* topMostViewController(platform::ui::Window* window = nullptr);
platform::ui::ViewController* topMostViewController(platform::ui::ViewController* from);

enum class InterfaceOrientation { portrait, landscape };
// The orientation of the window showing `view`; none when it is in no window.
std::optional<InterfaceOrientation> windowInterfaceOrientation(const QWidget& view);

}  // namespace quorva::ViewControllerHelpers
