#pragma once

#include "app/Feature/PointOfSaleMap/Data/PositionSetting.h"
#include "app/Feature/PointOfSaleMap/Data/UserLocationDataSourceProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>

namespace quorva {

// The player's position from the position setting, answered on the main queue; without a
// position the access counts as refused.
class UserLocationDataSource final : public UserLocationDataSourceProtocol {
public:
    UserLocationDataSource(std::shared_ptr<const PositionSetting> setting, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
        : m_setting(std::move(setting)), m_mainQueue(std::move(mainQueue)) {}

    void getUserLocation(std::function<void(UserLocationResult)> onResult) override {
        const auto position = m_setting ? m_setting->position() : std::nullopt;
        const UserLocationResult result = position ? UserLocationResult(*position) : UserLocationResult(UserLocationError::denied);
        m_mainQueue->async([onResult = std::move(onResult), result] { onResult(result); });
    }

private:
    std::shared_ptr<const PositionSetting> m_setting;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
