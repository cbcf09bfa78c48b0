// Gallery entry: the help pages and the legal page pushed on a stack, from their top.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Menu/Presentation/HowToBetViewController.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesPresenter.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesViewController.h"
#include "app/Feature/Menu/Presentation/UnderstandOddsViewController.h"
#include "app/Feature/Menu/Presentation/UnderstandTombraSportsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Fixed sample data for the legal page, so that it can be built without the app's configuration.
class SampleLegal final : public LegalAndRulesUseCaseProtocol {
public:
    std::string legalDirector() const override { return "Claire Dubois"; }
    platform::Url oddsBettingRulesUrl() const override { return platform::Url("https://regles.example/paris.pdf"); }
    platform::Url tombraSportsRulesUrl() const override { return platform::Url("https://regles.example/tombra.pdf"); }
};

// Creates the page that the state names. The tests are separate, and each registered state matches
// exactly one of them; a state matching none would leave screen null when it is handed to the
// navigation controller.
QWidget* page(const std::string& state) {
    // Taller than a phone's screen, so that more of these long pages is visible at once.
    auto* window = sampleWindow(390, 1600);
    std::shared_ptr<platform::ui::ViewController> screen;
    if (state == "howtobet") screen = std::make_shared<HowToBetViewController>();
    if (state == "understandodds") screen = std::make_shared<UnderstandOddsViewController>();
    if (state == "understandtombrasports") screen = std::make_shared<UnderstandTombraSportsViewController>();
    if (state == "legal") {
        screen = std::make_shared<LegalAndRulesViewController>(
            std::make_shared<LegalAndRulesPresenter>(std::make_shared<SampleLegal>(), nullptr));
    }
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    return window;
}

// The state names here must stay spelled as in the comparisons in page: a new page needs both an
// entry in this list and a branch there.
const GalleryRegistration registration{{"Menu", "HelpPages", {"howtobet", "understandodds", "understandtombrasports", "legal"}, page}};

}  // namespace
}  // namespace quorva::gallery
