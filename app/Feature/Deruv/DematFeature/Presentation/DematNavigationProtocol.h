#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematAreaScreen.h"

#include <functional>

namespace quorva {

// The bet-slip area's navigation stack, whose root is the container: what the area's
// coordinator pushes on it and presents from it.
class DematNavigationProtocol {
public:
    enum class Presentation { pageSheet, fullScreen };

    virtual ~DematNavigationProtocol() = default;
    // Makes the screen and pushes it, animated, with the navigation bar shown or hidden while it
    // is on top; `didPush` runs once the push has ended. False when the screen cannot be made.
    virtual bool push(const DematAreaScreen& screen, bool showsNavigationBar, std::function<void()> didPush) = 0;
    // Makes the screen and presents it from the stack, animated; false when it cannot be made.
    virtual bool present(const DematAreaScreen& screen, Presentation presentation) = 0;
};

}  // namespace quorva
