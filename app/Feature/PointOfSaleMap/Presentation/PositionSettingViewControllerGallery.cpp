// Gallery entry: the position page pushed on a stack, empty with the desktop's service offered,
// and with a text that is not a position.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* page(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    auto screen = std::make_shared<PositionSettingViewController>(nullptr);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    screen->show({state == "invalid" ? "48,85 ; 2" : "", false, state == "empty", state == "invalid"});
    return window;
}

const GalleryRegistration registration{{"PointOfSaleMap", "PositionSetting", {"empty", "invalid"}, page}};

}  // namespace
}  // namespace quorva::gallery
