#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include "platform/storage/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The position the player gave the app, kept in the standard defaults as "latitude,longitude".
// None (location not allowed) while unset or unreadable.
class PositionSetting {
public:
    static constexpr const char* kKey = "pointOfSaleMap.position";

    explicit PositionSetting(std::shared_ptr<platform::KeyValueStore> defaults) : m_defaults(std::move(defaults)) {}

    std::optional<GpsCoordinates> position() const;
    void setPosition(const std::optional<GpsCoordinates>& position);

    // "48.8566,2.3522" to a position in range; none for anything else.
    static std::optional<GpsCoordinates> parse(const std::string& text);

private:
    std::shared_ptr<platform::KeyValueStore> m_defaults;
};

}  // namespace quorva
