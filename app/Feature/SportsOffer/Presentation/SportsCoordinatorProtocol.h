#pragma once

#include "app/Utils/Navigation/Destinations/SportsCoordinatorDestination.h"

namespace quorva {

// The sports tab's coordinator, as the app coordinator drives it.
class SportsCoordinatorProtocol {
public:
    virtual ~SportsCoordinatorProtocol() = default;
    virtual void navigate(const SportsCoordinatorDestination& destination) = 0;
};

}  // namespace quorva
