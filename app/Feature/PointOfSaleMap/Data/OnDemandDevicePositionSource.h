#pragma once

#include "app/Feature/PointOfSaleMap/Data/DevicePositionSourceProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// Stands for the desktop's location service until something is asked of it, and only then
// makes it: opening the map with a typed-in position never loads the service's module. When
// nothing can be made, no position is available and a request fails.
class OnDemandDevicePositionSource final : public DevicePositionSourceProtocol {
public:
    using Maker = std::function<std::unique_ptr<DevicePositionSourceProtocol>()>;

    explicit OnDemandDevicePositionSource(Maker make) : m_make(std::move(make)) {}

    bool isAvailable() const override;
    void requestPosition(std::function<void(UserLocationResult)> onResult) override;

private:
    DevicePositionSourceProtocol* source() const;

    Maker m_make;
    mutable bool m_made = false;
    mutable std::unique_ptr<DevicePositionSourceProtocol> m_source;
};

}  // namespace quorva
