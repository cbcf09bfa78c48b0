#pragma once

#include "app/Feature/PointOfSaleMap/Data/DevicePositionSourceProtocol.h"

#include <memory>

namespace quorva {

// The position from Qt Positioning's default source (GeoClue on a Linux desktop); none is
// available where Qt finds no source.
class QtDevicePositionSource final : public DevicePositionSourceProtocol {
public:
    QtDevicePositionSource();
    ~QtDevicePositionSource() override;

    bool isAvailable() const override;
    void requestPosition(std::function<void(UserLocationResult)> onResult) override;

private:
    struct Source;
    std::unique_ptr<Source> m_source;
};

}  // namespace quorva
