#pragma once

#include "app/Feature/PointOfSaleMap/Data/DevicePositionModuleEntry.h"

#include <memory>
#include <string>

namespace quorva {

// The desktop's location service, in a module of its own loaded at the first position asked of
// it, so that a start never loads Qt Positioning. Without the module there is no device
// position: the map offers the position typed in only.
class DevicePositionModule {
public:
    // Loads the module of that file name (tests name missing or wrong ones).
    static DevicePositionModule load(const std::string& fileName);
    // The process's module, loaded at the first call; a failed load is logged once.
    static const DevicePositionModule& shared();

    bool isLoaded() const { return m_entry != nullptr; }
    const std::string& error() const { return m_error; }

    // Null without the module.
    std::unique_ptr<DevicePositionSourceProtocol> makeDevicePositionSource() const;

private:
    const DevicePositionModuleEntry* m_entry = nullptr;
    std::string m_error;
};

}  // namespace quorva
