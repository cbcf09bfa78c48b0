#pragma once

#include "app/Utils/Navigation/CartOrigin.h"

namespace quorva {

class FloatingButtonTrackingRepositoryProtocol {
public:
    virtual ~FloatingButtonTrackingRepositoryProtocol() = default;
    // The click that opened the bet slip from `origin`.
    virtual void trackClick(CartOrigin origin) = 0;
};

}  // namespace quorva
