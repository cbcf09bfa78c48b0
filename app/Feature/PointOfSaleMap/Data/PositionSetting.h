#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PositionSettingProtocol.h"

#include "platform/storage/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Where the player's position comes from, in the standard defaults: a position typed in
// ("latitude,longitude"), or the desktop's location service when the player chose it. With
// neither, the position is not allowed.
class PositionSetting final : public PositionSettingProtocol {
public:
    static constexpr const char* kKey = "pointOfSaleMap.position";
    static constexpr const char* kUseDeviceKey = "pointOfSaleMap.useDeviceLocation";

    explicit PositionSetting(std::shared_ptr<platform::KeyValueStore> defaults) : m_defaults(std::move(defaults)) {}

    std::optional<GpsCoordinates> position() const override;
    void setPosition(const std::optional<GpsCoordinates>& position) override;
    bool usesDeviceLocation() const override { return m_defaults && m_defaults->boolValue(kUseDeviceKey); }
    void setUsesDeviceLocation(bool uses) override {
        if (m_defaults) m_defaults->setBool(kUseDeviceKey, uses);
    }

private:
    std::shared_ptr<platform::KeyValueStore> m_defaults;
};

}  // namespace quorva
