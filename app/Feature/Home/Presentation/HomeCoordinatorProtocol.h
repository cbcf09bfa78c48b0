#pragma once

#include "app/Feature/Home/Presentation/HomeCoordinatorDestination.h"

namespace quorva {

// The home tab's coordinator, as the app coordinator drives it.
class HomeCoordinatorProtocol {
public:
    virtual ~HomeCoordinatorProtocol() = default;
    virtual void navigate(const HomeCoordinatorDestination& destination) = 0;
};

}  // namespace quorva
