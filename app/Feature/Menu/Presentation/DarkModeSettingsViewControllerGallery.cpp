// Gallery entry: the appearance setting pushed on a stack, with each choice selected.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Without a presenter no stored setting is read, so the choice is made directly with select. That
// call comes after the screen is placed in the window, since select needs the rows. A state other
// than "dark" or "light" shows automatic.
QWidget* settings(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    auto screen = std::make_shared<DarkModeSettingsViewController>(nullptr);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    screen->select(state == "dark" ? DarkModeSetting::dark : state == "light" ? DarkModeSetting::light : DarkModeSetting::automatic);
    return window;
}

const GalleryRegistration registration{{"Menu", "DarkModeSettings", {"automatic", "dark", "light"}, settings}};

}  // namespace
}  // namespace quorva::gallery
