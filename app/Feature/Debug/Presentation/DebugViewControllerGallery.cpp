// Gallery entry: the debug screen with its keys, and with the confirmation after a send.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Debug/Presentation/DebugViewController.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QAbstractButton>

namespace quorva::gallery {
namespace {

// Ignores the send, so clicking the button in the gallery logs no error. The confirmation still
// appears, because the model raises it itself after the call.
class SilentDebugUseCase final : public DebugUseCaseProtocol {
public:
    void sendCrashlyticsLogs() override {}
};

// Uses the model's constructor that takes a list, so no configuration use case is needed. Only
// "confirmation" has a branch: "keys" gives the plain screen.
QWidget* debugScreen(const std::string& state) {
    auto* window = sampleWindow(390, 720);
    auto queue = stillQueue();
    auto model = std::make_shared<DebugViewModel>(
        std::make_shared<SilentDebugUseCase>(),
        std::vector<RemoteConfigUIModel>{{"adverts_isEnabled", "true"},
                                         {"configExpiration", "86400"},
                                         {"isGeorestrictionEnabled", "false"},
                                         {"legal_gameAddictionUrl", "Null"},
                                         {"menu_isDebugEnabled", "true"},
                                         {"splash_checkversion", "[]"},
                                         {"splash_partnerLogos", "[\"https://cdn.quorva.test/partner1.png\"]"}});
    auto screen = std::make_shared<DebugViewController>(model, queue);
    window->setRootViewController(screen);
    if (state == "confirmation") {
        // The identifier has to stay equal to the one DebugView gives its send button.
        auto* send = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(screen->view(), "vod.evidavozide.debug.send");
        // click() runs the connected handler before it returns, so the model's subject is already
        // true when the queue is run.
        send->click();
        // This is the queue the alert was built with. Running it here lets work posted to it
        // finish before the window is returned.
        queue->runUntilIdle();
    }
    return window;
}

const GalleryRegistration registration{{"Debug", "DebugViewController", {"keys", "confirmation"}, debugScreen}};

}  // namespace
}  // namespace quorva::gallery
