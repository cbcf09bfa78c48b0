#pragma once

#include "app/Feature/Scan/Domain/ScannedWagerStatus.h"

#include <string>

namespace quorva {

// The ticket scan's pages and push events.
class ScanTrackingUseCaseProtocol {
public:
    virtual ~ScanTrackingUseCaseProtocol() = default;
    virtual void trackCameraAuthorizationScreen(bool isRefused) = 0;
    virtual void trackScannerScreen() = 0;
    virtual void trackScannedWager(const ScannedWagerStatus& status) = 0;
    virtual void trackCaptureError(const std::string& message) = 0;
    // A click on the camera permission screen's button.
    virtual void trackCameraAuthorizationClick(bool isRefused) = 0;
};

// The repository offers the same operations under the same names.
using ScanTrackingRepositoryProtocol = ScanTrackingUseCaseProtocol;

}  // namespace quorva
