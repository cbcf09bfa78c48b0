#pragma once

#include "app/Feature/PointOfSaleMap/Data/PositionSetting.h"
#include "app/Feature/PointOfSaleMap/Domain/LocationAuthorizationProtocol.h"

#include <memory>

namespace quorva {

// The access follows the position setting: allowed while one is set. One per process: the
// status starts unknown, and a request calls back only when it finds a different one.
class LocationAuthorization final : public LocationAuthorizationProtocol {
public:
    explicit LocationAuthorization(std::shared_ptr<const PositionSetting> setting) : m_setting(std::move(setting)) {}

    bool isAllowed() const override { return m_status == Status::allowed; }

    void requestWhenInUse(std::function<void(bool allowed)> onChange) override {
        m_onChange = std::move(onChange);
        const Status now = m_setting && m_setting->position() ? Status::allowed : Status::denied;
        if (now == m_status) return;
        m_status = now;
        if (m_onChange) m_onChange(now == Status::allowed);
    }

private:
    enum class Status { restricted, denied, allowed };
    std::shared_ptr<const PositionSetting> m_setting;
    Status m_status = Status::restricted;
    std::function<void(bool)> m_onChange;
};

}  // namespace quorva
