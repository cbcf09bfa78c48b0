#pragma once

#include "app/Feature/Scan/Domain/CameraAuthorizationUseCaseProtocol.h"
#include "app/Feature/Scan/Presentation/CameraAuthorizationPresenter.h"
#include "app/Feature/Scan/Presentation/ScanFrameSource.h"
#include "app/Feature/Scan/Presentation/ScanPresenter.h"

#include <functional>
#include <memory>

namespace quorva {

class DesktopNavigation;

// Installs the camera permission screen and the scanner. The app
// coordinator asks for the permission screen while the system reports no camera access; the
// permission kept by the app decides which of the two is built.
class ScanScreensBuilder {
public:
    struct Dependencies {
        std::function<std::shared_ptr<ScanPresenter>()> scanPresenter;
        std::function<std::shared_ptr<CameraAuthorizationPresenter>()> cameraAuthorizationPresenter;
        std::shared_ptr<CameraAuthorizationUseCaseProtocol> permission;
        // A new source of frames for each scanner.
        std::function<std::unique_ptr<ScanFrameSource>()> frameSource;
    };

    static void install(DesktopNavigation& navigation, Dependencies dependencies);

    // The camera when the system has one, else a picture the player picks; `testImage`, a
    // picture path from the settings, comes first.
    static std::unique_ptr<ScanFrameSource> defaultFrameSource(const std::optional<std::string>& testImage);
};

}  // namespace quorva
