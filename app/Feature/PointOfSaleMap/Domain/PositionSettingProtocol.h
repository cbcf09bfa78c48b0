#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <optional>
#include <string>

namespace quorva {

// Where the player's position comes from: a position typed in, or the desktop's location
// service when the player chose it.
class PositionSettingProtocol {
public:
    virtual ~PositionSettingProtocol() = default;
    virtual std::optional<GpsCoordinates> position() const = 0;
    virtual void setPosition(const std::optional<GpsCoordinates>& position) = 0;
    virtual bool usesDeviceLocation() const = 0;
    virtual void setUsesDeviceLocation(bool uses) = 0;

    // "48.8566,2.3522" (spaces allowed around each number) to a position in range; none for
    // anything else.
    static std::optional<GpsCoordinates> parse(const std::string& text);
};

}  // namespace quorva
