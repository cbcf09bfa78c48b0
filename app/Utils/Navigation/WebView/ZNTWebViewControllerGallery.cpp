// Gallery entry: the shared web page as a modal page (its own stack, bar hidden, the close bar
// at the bottom) and pushed on a tab's stack (title and back button); the winnings-transfer page
// pushed, and its retry page. Offscreen the web view draws no pixels: the pictures show the
// page's chrome.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <memory>

namespace quorva::gallery {
namespace {

QWidget* page(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    const bool modal = state == "modal";
    const bool winningsTransfer = state.rfind("winnings-transfer", 0) == 0;
    auto screen = std::make_shared<ZNTWebViewController>(
        winningsTransfer
            ? WebViewUIModel{platform::Url("https://quorva.test/pages/virement-gains"), R::string::kow::pageTitle(),
                             WebViewErrorInformation{R::string::common::error(), R::string::kow::pageErrorMessage()}}
            : WebViewUIModel{platform::Url("https://quorva.test/pages/charte-vie-privee.html"),
                             modal ? std::nullopt : std::optional<std::string>(R::string::privateLifeCharter::pageTitle()),
                             std::nullopt},
        true, stillQueue());
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    if (modal) {
        auto stack = std::make_shared<ZNTNavigationController>(screen);
        stack->setNavigationBarHidden(true);
        window->setRootViewController(stack);
    } else {
        auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
        window->setRootViewController(stack);
        stack->pushViewController(screen, false);
    }
    window->makeKeyAndVisible();
    if (state == "winnings-transfer-error") screen->showError();
    return window;
}

const GalleryRegistration registration{{"Navigation", "WebPage", {"modal", "pushed", "winnings-transfer", "winnings-transfer-error"}, page}};

}  // namespace
}  // namespace quorva::gallery
