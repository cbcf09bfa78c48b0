#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"

#include <functional>
#include <memory>

namespace quorva {

class DesktopNavigation;

// Puts the floating cart button above the tab bar: a host made with each tab bar, its
// presenter (a new one each time) leading to the app coordinator.
class FloatingButtonBuilder {
public:
    using PresenterFactory = std::function<std::shared_ptr<FloatingButtonPresenter>()>;

    static void install(DesktopNavigation& navigation, PresenterFactory makePresenter);
};

}  // namespace quorva
