#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorDestination.h"

namespace quorva {

// The pool-game tab's coordinator, as the app coordinator drives it.
class TombraSportsCoordinatorProtocol {
public:
    virtual ~TombraSportsCoordinatorProtocol() = default;
    virtual void navigate(const TombraSportsCoordinatorDestination& destination) = 0;
};

}  // namespace quorva
