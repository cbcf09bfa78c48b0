// Gallery entry: the waiting screen over a screen, with and without its message.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/PopIn/ZNTLoadingAlertViewController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// The message is set before present() because the controller reads it once, when its view loads. A
// state other than "message" leaves it unset, which gives the loader alone.
QWidget* loadingAlert(const std::string& state) {
    auto* window = sampleWindow(390, 640);
    auto loading = ZNTLoadingAlertViewController::instantiate();
    if (state == "message") {
        loading->message = QString("Vérification de votre ticket en cours…");
    }
    loading->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    loading->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
    window->rootViewController()->present(loading, false);
    return window;
}

// Constructing this static object registers the entry. The "message" state must keep the spelling
// that loadingAlert() compares with.
const GalleryRegistration registration{{"DesignSystem", "LoadingAlert", {"loader", "message"}, loadingAlert}};

}  // namespace
}  // namespace quorva::gallery
