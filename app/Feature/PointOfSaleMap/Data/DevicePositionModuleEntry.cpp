// The location module's one exported symbol; everything else in the module stays hidden.
#include "app/Feature/PointOfSaleMap/Data/DevicePositionModuleEntry.h"

#include "app/Feature/PointOfSaleMap/Data/QtDevicePositionSource.h"

namespace {

const quorva::DevicePositionModuleEntry kEntry{
    []() -> quorva::DevicePositionSourceProtocol* { return new quorva::QtDevicePositionSource(); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const quorva::DevicePositionModuleEntry* quorva_device_position_entry(
    const quorva::ModuleHost* host) {
    if (host != nullptr) quorva::adoptModuleHost(*host);
    return &kEntry;
}
