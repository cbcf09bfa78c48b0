// Gallery entry: the notice of an unsupported system, over a screen.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* notice(const std::string&) {
    platform::ui::Animations::setEnabled(false);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    auto* screen = sampleScreen(window);
    screen->setGeometry(0, 0, 390, 640);
    ZNTAlertViewManager::setWindowProvider([window] { return window; });
    ZNTAlertViewManager::setMainQueue(stillQueue());
    ZNTAlertViewManager::show(ZNTBaseAlertView::make<ObsolescenceAlertView>());
    return window;
}

const GalleryRegistration registration{{"Obsolescence", "ObsolescenceAlertView", {"shown"}, notice}};

}  // namespace
}  // namespace quorva::gallery
