#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

namespace quorva {

ZNTNavigationController::ZNTNavigationController(const std::shared_ptr<platform::ui::ViewController>& root)
    : platform::ui::NavigationController(root) {}

void ZNTNavigationController::viewDidLoad() {
    platform::ui::NavigationController::viewDidLoad();
    updateGradient();
    updateShadow();
    setupAppearance();
}

void ZNTNavigationController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    platform::ui::NavigationController::traitCollectionDidChange(previous);
    updateGradient();
    updateShadow();
}

void ZNTNavigationController::setupAppearance() {
    auto* bar = navigationBar();
    const auto white = ResourceLookup::color(R::color::content_White());
    if (white) bar->setTintColor(*white);
    // Bar buttons are drawn on the gradient, never on a panel of their own.
    bar->setStyleSheet("QToolButton { background: transparent; border: none; }");
    const auto font = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratSemiBold, 16);
    // Without the face the bar keeps the platform's title look.
    if (!font || !white) return;
    bar->setTitleFont(*font);
    bar->setTitleColor(*white);
    bar->setTranslucent(false);
}

void ZNTNavigationController::updateGradient() {
    auto* bar = navigationBar();
    m_gradient.applyBackgroundGradient1();
    m_gradient.startPoint = {0, 0.5};
    m_gradient.endPoint = {1, 0.5};
    // The bar stretches the image to its width; one rendered at the current size stays sharp.
    const QRect frame(QPoint(0, 0), bar->size().expandedTo(QSize(1, platform::ui::NavigationBar::standardHeight)));
    bar->setBackgroundImage(gradientImage(m_gradient.colors, true, frame).value_or(QImage()));
}

void ZNTNavigationController::updateShadow() {
    std::optional<QColor> shadow;
    if (currentAppearance() == Appearance::dark) shadow = ResourceLookup::color(R::color::content_Divider());
    navigationBar()->setShadowColor(shadow);
}

}  // namespace quorva
