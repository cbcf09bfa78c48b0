#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleRepositoryProtocol.h"

#include <functional>

namespace quorva {

// The desktop's own location service, where it has one. One waiting request at a time: a new
// one replaces the previous callback, which is then never called.
class DevicePositionSourceProtocol {
public:
    virtual ~DevicePositionSourceProtocol() = default;
    virtual bool isAvailable() const = 0;
    virtual void requestPosition(std::function<void(UserLocationResult)> onResult) = 0;
};

}  // namespace quorva
