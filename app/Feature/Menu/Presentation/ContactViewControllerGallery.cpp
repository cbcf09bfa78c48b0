// Gallery entry: the contact screen pushed on a stack, its three entries built by its presenter.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Menu/Presentation/ContactPresenter.h"
#include "app/Feature/Menu/Presentation/ContactViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Fixed contact data for the gallery. The label spaces out the same digits that the phone URL
// carries without spaces.
class SampleContact final : public ContactUseCaseProtocol {
public:
    std::string phoneLabel() const override { return "09 69 32 10 10"; }
    platform::Url phoneUrl() const override { return platform::Url("tel://0969321010"); }
    platform::Url faqUrl() const override { return platform::Url("https://aide.example/faq"); }
};

QWidget* contact(const std::string&) {
    auto* window = sampleWindow(390, 844);
    // With neither a mail service nor a URL opener, the presenter's guards make a tap on any entry
    // do nothing.
    auto presenter = std::make_shared<ContactPresenter>(std::make_shared<SampleContact>(), nullptr, nullptr);
    auto screen = std::make_shared<ContactViewController>(presenter);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // Attaches and loads by hand, so the entries are filled without relying on an appearance
    // callback. display needs the rows, so this stays after the screen is placed in the window.
    presenter->setView(std::shared_ptr<ContactViewProtocol>(screen, screen.get()));
    presenter->load();
    return window;
}

// Constructed during static initialisation; it is the one place that passes the contact function
// on.
const GalleryRegistration registration{{"Menu", "Contact", {"entries"}, contact}};

}  // namespace
}  // namespace quorva::gallery
