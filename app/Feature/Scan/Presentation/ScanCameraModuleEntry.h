#pragma once

#include "app/Feature/Scan/Presentation/ScanFrameSource.h"
#include "app/Utils/Modules/ModuleHost.h"

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <optional>
#include <string>

namespace quorva {

// What the scan's module (camera through Qt Multimedia, code reading through ZXing) hands the
// app: the only crossing between the two.
struct ScanCameraModuleEntry {
    // Whether the system has a camera at all.
    bool (*isCameraAvailable)() = nullptr;
    // The system's default camera; the caller owns it.
    ScanFrameSource* (*makeCameraFrameSource)() = nullptr;
    // The text of the DataMatrix inside `area` of `frame`; none when there is none.
    std::optional<std::string> (*readDataMatrix)(const QImage& frame, const QRect& area) = nullptr;
};

inline constexpr const char* kScanCameraModuleFileName = "libquorva_scan_camera.so";
inline constexpr const char* kScanCameraModuleEntryName = "quorva_scan_camera_entry";

}  // namespace quorva
