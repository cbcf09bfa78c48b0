#pragma once

#include "app/Feature/PointOfSaleMap/Data/DevicePositionSourceProtocol.h"
#include "app/Feature/PointOfSaleMap/Domain/PositionSettingProtocol.h"
#include "app/Feature/PointOfSaleMap/Data/UserLocationDataSourceProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>

namespace quorva {

// The player's position as the position setting says: from the desktop's location service
// when chosen and present, else the position typed in, answered on the main queue; with
// neither the access counts as refused.
class UserLocationDataSource final : public UserLocationDataSourceProtocol {
public:
    UserLocationDataSource(std::shared_ptr<const PositionSettingProtocol> setting, std::shared_ptr<DevicePositionSourceProtocol> device,
                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
        : m_setting(std::move(setting)), m_device(std::move(device)), m_mainQueue(std::move(mainQueue)) {}

    void getUserLocation(std::function<void(UserLocationResult)> onResult) override {
        if (m_setting && m_setting->usesDeviceLocation() && m_device && m_device->isAvailable()) {
            return m_device->requestPosition(std::move(onResult));
        }
        const auto position = m_setting ? m_setting->position() : std::nullopt;
        const UserLocationResult result = position ? UserLocationResult(*position) : UserLocationResult(UserLocationError::denied);
        m_mainQueue->async([onResult = std::move(onResult), result] { onResult(result); });
    }

private:
    std::shared_ptr<const PositionSettingProtocol> m_setting;
    std::shared_ptr<DevicePositionSourceProtocol> m_device;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
