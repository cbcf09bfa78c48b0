#pragma once

#include "app/Utils/Navigation/CartOrigin.h"

namespace quorva {

// The floating cart button's analytics.
class FloatingButtonTrackingUseCaseProtocol {
public:
    virtual ~FloatingButtonTrackingUseCaseProtocol() = default;
    virtual void trackClick(CartOrigin origin) = 0;
};

}  // namespace quorva
