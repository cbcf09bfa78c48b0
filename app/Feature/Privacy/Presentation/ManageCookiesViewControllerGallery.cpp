// Gallery entry: the cookie settings pushed on a stack, in each position of the switches, with
// the player's identifiers or without them.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Privacy/Presentation/ManageCookiesViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Builds the screen without a presenter, so the switches and identifiers are set by hand below.
QWidget* settings(const std::string& state) {
    auto* window = sampleWindow(390, 1400);
    auto screen = std::make_shared<ManageCookiesViewController>(nullptr);
    auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
    stack->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    window->rootViewController()->present(stack, false);
    // Pushed before any state is shown, because the show methods write to widgets that exist only
    // after loadView.
    stack->pushViewController(screen, false);

    ManageCookiesSwitches switches;
    // These test the start of the name: "mixed-no-identifiers" also matches "mixed" and gives on,
    // off, on. The "all-off" names match neither test and keep the struct's defaults, all false.
    if (state.rfind("all-on", 0) == 0) switches = {true, true, true};
    if (state.rfind("mixed", 0) == 0) switches = {true, false, true};
    screen->showSwitches(switches, false);
    if (state.find("no-identifiers") == std::string::npos) {
        screen->showConsumerIdentifier("5f1c2a9e-7b3d-4c61-9a0e-2d8f4b6c1e37");
        screen->showBatchIdentifier("B-9A41C7E2D05F4B83");
    }
    return window;
}

// The state names must keep the prefixes and the "no-identifiers" part that settings() looks for.
const GalleryRegistration registration{
    {"Privacy", "ManageCookies", {"all-off-no-identifiers", "all-off", "all-on", "mixed", "mixed-no-identifiers"}, settings}};

}  // namespace
}  // namespace quorva::gallery
