/*
 * Loads the location module and makes position sources from its entry. A module without an entry
 * stays usable: it makes null sources and carries the load error.
 */
#include "app/Feature/PointOfSaleMap/Data/DevicePositionModule.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Modules/ModuleEntryLoading.h"

namespace quorva {

DevicePositionModule DevicePositionModule::load(const std::string& fileName) {
    DevicePositionModule module;
    module.m_entry = loadModuleEntry<DevicePositionModuleEntry>(
        fileName, kDevicePositionModuleEntryName,
        [](const DevicePositionModuleEntry& entry) { return entry.makeDevicePositionSource != nullptr; }, module.m_error);
    return module;
}

const DevicePositionModule& DevicePositionModule::shared() {
    static const DevicePositionModule module = [] {
        DevicePositionModule loaded = load(kDevicePositionModuleFileName);
        if (!loaded.isLoaded()) DLOG_WARNING("No device position: " + loaded.error());
        return loaded;
    }();
    return module;
}

std::unique_ptr<DevicePositionSourceProtocol> DevicePositionModule::makeDevicePositionSource() const {
    if (m_entry == nullptr) return nullptr;
    // The entry returns a raw pointer owned by its caller, so it is wrapped at once.
    return std::unique_ptr<DevicePositionSourceProtocol>(m_entry->makeDevicePositionSource());
}

}  // namespace quorva
