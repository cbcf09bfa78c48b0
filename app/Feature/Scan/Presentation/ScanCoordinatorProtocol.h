#pragma once

namespace quorva {

// Where the scan screens lead.
class ScanCoordinatorProtocol {
public:
    virtual ~ScanCoordinatorProtocol() = default;
    // The scanner, or the permission screen again while access is not granted.
    virtual void navigateToScan() = 0;
    // Where the player changes the camera permission.
    virtual void openSettings() = 0;
    // Leaves the scanner.
    virtual void closeScanner() = 0;
};

}  // namespace quorva
