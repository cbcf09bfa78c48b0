#pragma once

#include "app/Feature/Scan/Presentation/ScanCameraModuleEntry.h"
#include "app/Feature/Scan/Presentation/ScanFrameSource.h"

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The scan's camera and code reading, in a module of their own loaded at the first scan (Qt
// Multimedia alone brings the network, audio and Kerberos libraries into the process). Without
// the module the scan behaves as on a system without a camera, and reads no code.
class ScanCameraModule {
public:
    // Loads the module of that file name (tests name missing or wrong ones).
    static ScanCameraModule load(const std::string& fileName);
    // The process's module, loaded at the first call; a failed load is logged once.
    static const ScanCameraModule& shared();

    bool isLoaded() const { return m_entry != nullptr; }
    const std::string& error() const { return m_error; }

    bool isCameraAvailable() const;
    // Null without the module.
    std::unique_ptr<ScanFrameSource> makeCameraFrameSource() const;
    std::optional<std::string> readDataMatrix(const QImage& frame, const QRect& area) const;

private:
    const ScanCameraModuleEntry* m_entry = nullptr;
    std::string m_error;
};

}  // namespace quorva
