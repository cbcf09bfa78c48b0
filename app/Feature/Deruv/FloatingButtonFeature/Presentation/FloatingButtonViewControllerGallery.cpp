// Gallery entry: the floating cart button in the states the carts put it in.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/CartButton.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace quorva::gallery {
namespace {

// The carts as the button sees them, always the same.
class StillCarts final : public FloatingButtonUseCaseProtocol {
public:
    explicit StillCarts(FloatingButtonDomainModel model) : m_model(model) {}
    platform::Publisher<FloatingButtonDomainModel> observeFloatingButton() override {
        return platform::Publisher<FloatingButtonDomainModel>::just(m_model);
    }
    FloatingButtonDomainModel getFloatingButton() override { return m_model; }

private:
    FloatingButtonDomainModel m_model;
};

FloatingButtonDomainModel modelNamed(const std::string& state) {
    if (state == "one-selection") return {1, 1.85};
    if (state == "several") return {3, std::nullopt};
    if (state == "combined") return {3, 12345.67};
    if (state == "boosted") return {2, std::nullopt};
    return {0, std::nullopt};
}

// States: "empty" (no bet: no badge, the large icon), "one-selection" (one single bet at 1,85),
// "several" (three singles: no odds), "combined" (combined odds too long for two decimals),
// "boosted" (a boosted odd beside a selection: no odds), "pressed" (one selection, held down).
QWidget* floatingButton(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Bouton panier");
    page->setFixedWidth(240);
    auto presenter = std::make_shared<FloatingButtonPresenter>(
        std::make_shared<StillCarts>(modelNamed(state == "pressed" ? "one-selection" : state)), nullptr);
    auto controller = std::make_shared<FloatingButtonViewController>(presenter);
    QWidget* host = controller->view();
    host->setFixedSize(68, 68);
    auto* area = new QWidget;
    area->setFixedSize(120, 110);
    host->setParent(area);
    host->move(26, 16);
    page->addRow(qs(state), area);
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    if (state == "pressed") {
        controller->dematButton()->setDown(true);
        controller->dematButton()->updateColors();
    }
    QCoreApplication::sendPostedEvents();
    // The host lives as long as its picture.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{
    {"Cart", "FloatingButton", {"empty", "one-selection", "several", "combined", "boosted", "pressed"}, floatingButton}};

}  // namespace
}  // namespace quorva::gallery
