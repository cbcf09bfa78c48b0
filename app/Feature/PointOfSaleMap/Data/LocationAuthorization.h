#pragma once

#include "app/Feature/PointOfSaleMap/Data/DevicePositionSourceProtocol.h"
#include "app/Feature/PointOfSaleMap/Domain/PositionSettingProtocol.h"
#include "app/Feature/PointOfSaleMap/Domain/LocationAuthorizationProtocol.h"

#include <memory>

namespace quorva {

// The access follows the position setting: allowed while a position is typed in, or while the
// desktop's location service is chosen and present. One per process: the status starts
// unknown, and a request calls back only when it finds a different one.
class LocationAuthorization final : public LocationAuthorizationProtocol {
public:
    LocationAuthorization(std::shared_ptr<const PositionSettingProtocol> setting, std::shared_ptr<DevicePositionSourceProtocol> device)
        : m_setting(std::move(setting)), m_device(std::move(device)) {}

    bool isAllowed() const override { return m_status == Status::allowed; }

    void requestWhenInUse(std::function<void(bool allowed)> onChange) override {
        m_onChange = std::move(onChange);
        const bool device = m_setting && m_setting->usesDeviceLocation() && m_device && m_device->isAvailable();
        const Status now = device || (m_setting && m_setting->position()) ? Status::allowed : Status::denied;
        if (now == m_status) return;
        m_status = now;
        if (m_onChange) m_onChange(now == Status::allowed);
    }

private:
    enum class Status { restricted, denied, allowed };
    std::shared_ptr<const PositionSettingProtocol> m_setting;
    std::shared_ptr<DevicePositionSourceProtocol> m_device;
    Status m_status = Status::restricted;
    std::function<void(bool)> m_onChange;
};

}  // namespace quorva
