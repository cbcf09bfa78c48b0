// The scan module's one exported symbol; everything else in the module stays hidden.
#include "app/Feature/Scan/Presentation/ScanCameraModuleEntry.h"

#include "app/Feature/Scan/Presentation/CameraFrameSource.h"
#include "app/Feature/Scan/Presentation/DataMatrixReader.h"

namespace {

// Lambdas without captures convert to the plain function pointers of the table, and must follow
// the order of its members.
const quorva::ScanCameraModuleEntry kEntry{
    [] { return quorva::CameraFrameSource::isAvailable(); },
    []() -> quorva::ScanFrameSource* { return new quorva::CameraFrameSource(); },
    [](const QImage& frame, const QRect& area) { return quorva::DataMatrixReader::read(frame, area); },
};

}  // namespace

// C linkage keeps the name unmangled, so it can be looked up as kScanCameraModuleEntryName. The
// table is static, so the returned pointer needs no freeing.
extern "C" __attribute__((visibility("default"))) const quorva::ScanCameraModuleEntry* quorva_scan_camera_entry(
    const quorva::ModuleHost* host) {
    if (host != nullptr) quorva::adoptModuleHost(*host);
    return &kEntry;
}
