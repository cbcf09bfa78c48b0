// Gallery entry: the app's navigation bar on a tab root (burger button) and on a pushed
// screen (back button).
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

class SampleScreen final : public platform::ui::ViewController {
public:
    explicit SampleScreen(std::string title) { setTitle(std::move(title)); }
    void loadView() override {
        auto* page = new GalleryPage(QString());
        page->addWidget(page->plainLabel("Contenu", 14, true));
        setView(page);
    }
};

// Gives the burger button a live target without any menu behind it.
class NoMenu final : public ViewControllerMenuDelegate {
public:
    void onTapMenu() override {}
};

QWidget* navigationBar(const std::string& state) {
    // Switched off before the window is shown, so the sample appears in its final state rather
    // than partway through a transition.
    platform::ui::Animations::setEnabled(false);
    auto root = std::make_shared<SampleScreen>("Paris sportifs");
    auto menu = std::make_shared<NoMenu>();
    addMenuBurgerButton(*root, menu);
    auto navigation = std::make_shared<ZNTNavigationController>(root);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 160);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // Any other state leaves the tab root on top, which is how "tab-root-with-burger" is drawn.
    if (state == "pushed") navigation->pushViewController(std::make_shared<SampleScreen>("Ligue 1"), false);
    navigation->layoutIfNeeded();
    // The empty lambda exists for its captures: the connection keeps the stack and the delegate
    // alive until the window is destroyed. Without it the delegate, which the button holds only
    // weakly, would be gone as soon as this function returns.
    QObject::connect(window, &QObject::destroyed, [navigation, menu] {});
    return window;
}

const GalleryRegistration registration{
    {"Navigation", "NavigationBar", {"tab-root-with-burger", "pushed"}, navigationBar}};

}  // namespace
}  // namespace quorva::gallery
