#pragma once

#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorDestination.h"

namespace quorva {

// The sports tab's coordinator, as the app coordinator drives it.
class SportsCoordinatorProtocol {
public:
    virtual ~SportsCoordinatorProtocol() = default;
    virtual void navigate(const SportsCoordinatorDestination& destination) = 0;
};

}  // namespace quorva
