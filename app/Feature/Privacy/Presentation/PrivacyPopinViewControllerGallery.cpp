// Gallery entry: the consent pop-in over a screen, as a fresh data folder shows it.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Privacy/Presentation/PrivacyPopinViewController.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* popin(const std::string&) {
    auto* window = sampleWindow(390, 844);
    // The texts and links need no presenter; the actions do nothing here.
    presentAlert(*window->rootViewController(), std::make_shared<PrivacyPopinViewController>(nullptr), false, true);
    return window;
}

const GalleryRegistration registration{{"Privacy", "PrivacyPopin", {"first-launch"}, popin}};

}  // namespace
}  // namespace quorva::gallery
