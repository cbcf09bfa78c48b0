/*
 * Loads the scan module's table of functions and forwards the camera and code-reading calls to it.
 * Without a table, each call gives its empty answer instead.
 */
#include "app/Feature/Scan/Presentation/ScanCameraModule.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Modules/ModuleEntryLoading.h"

namespace quorva {

ScanCameraModule ScanCameraModule::load(const std::string& fileName) {
    ScanCameraModule module;
    module.m_entry = loadModuleEntry<ScanCameraModuleEntry>(
        fileName, kScanCameraModuleEntryName,
        [](const ScanCameraModuleEntry& entry) {
            // All three functions are required, so the methods below test only m_entry before
            // calling one.
            return entry.isCameraAvailable && entry.makeCameraFrameSource && entry.readDataMatrix;
        },
        module.m_error);
    return module;
}

const ScanCameraModule& ScanCameraModule::shared() {
    // A static local is initialised once, even with several threads calling; a failed load is
    // therefore not tried again.
    static const ScanCameraModule module = [] {
        ScanCameraModule loaded = load(kScanCameraModuleFileName);
        if (!loaded.isLoaded()) DLOG_WARNING("The scan runs without a camera or code reading: " + loaded.error());
        return loaded;
    }();
    return module;
}

bool ScanCameraModule::isCameraAvailable() const { return m_entry != nullptr && m_entry->isCameraAvailable(); }

std::unique_ptr<ScanFrameSource> ScanCameraModule::makeCameraFrameSource() const {
    if (m_entry == nullptr) return nullptr;
    // The module hands over a raw pointer that the caller owns, so it is wrapped at once.
    return std::unique_ptr<ScanFrameSource>(m_entry->makeCameraFrameSource());
}

std::optional<std::string> ScanCameraModule::readDataMatrix(const QImage& frame, const QRect& area) const {
    if (m_entry == nullptr) return std::nullopt;
    return m_entry->readDataMatrix(frame, area);
}

}  // namespace quorva
