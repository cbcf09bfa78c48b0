#include "app/Feature/PointOfSaleMap/Data/DevicePositionModule.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/core/ModuleLoader.h"

namespace quorva {

DevicePositionModule DevicePositionModule::load(const std::string& fileName) {
    DevicePositionModule module;
    const platform::ModuleLoader loaded = platform::ModuleLoader::load(fileName, kDevicePositionModuleEntryName);
    if (!loaded.isLoaded()) {
        module.m_error = loaded.error();
        return module;
    }
    const ModuleHost host = appModuleHost();
    const auto* entry = reinterpret_cast<DevicePositionModuleEntryFunction>(loaded.entry())(&host);
    if (entry == nullptr || !entry->makeDevicePositionSource) {
        module.m_error = fileName + " is incomplete";
        return module;
    }
    module.m_entry = entry;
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
    return std::unique_ptr<DevicePositionSourceProtocol>(m_entry->makeDevicePositionSource());
}

}  // namespace quorva
