// Gallery entry: the camera setting pushed on a stack, allowed and refused.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Scan/Presentation/CameraSettingsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* settings(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    // Without a presenter no permission is read when the screen appears, so the state set below
    // stays.
    auto screen = std::make_shared<CameraSettingsViewController>(nullptr);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // Comes after the screen is in the stack and loads its view if needed. Any state but
    // "allowed", such as "refused", turns the switch off.
    screen->showAllowed(state == "allowed");
    return window;
}

const GalleryRegistration registration{{"Scan", "CameraSettings", {"allowed", "refused"}, settings}};

}  // namespace
}  // namespace quorva::gallery
