#pragma once

#include "app/Feature/PointOfSaleMap/Data/DevicePositionSourceProtocol.h"
#include "app/Utils/Modules/ModuleHost.h"

namespace quorva {

// What the location module (Qt Positioning) hands the app: the only crossing between the two.
struct DevicePositionModuleEntry {
    // The desktop's location service; the caller owns it.
    DevicePositionSourceProtocol* (*makeDevicePositionSource)() = nullptr;
};

inline constexpr const char* kDevicePositionModuleFileName = "libquorva_device_position.so";
inline constexpr const char* kDevicePositionModuleEntryName = "quorva_device_position_entry";

}  // namespace quorva
