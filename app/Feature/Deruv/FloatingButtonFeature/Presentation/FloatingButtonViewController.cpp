/*
 * Hosts the cart button, passes its taps to the presenter and animates it towards each state the
 * presenter delivers. Observation starts when the view is about to appear and stops when it has
 * gone, so no updates arrive while it is off screen.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewController.h"

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/CartButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Animations.h"

namespace quorva {

FloatingButtonViewController::FloatingButtonViewController(std::shared_ptr<FloatingButtonPresenter> presenter)
    : m_presenter(std::move(presenter)) {}

FloatingButtonViewController::~FloatingButtonViewController() {
    // The presenter keeps a plain pointer to this view and may be held elsewhere, so the link is
    // cut even if the view never disappeared first.
    if (m_presenter) m_presenter->stopObserving();
}

void FloatingButtonViewController::viewDidLoad() {
    QWidget* root = view();
    root->setAttribute(Qt::WA_TranslucentBackground);
    root->setAutoFillBackground(false);
    m_dematButton = new CartButton(root);
    m_dematButton->setGeometry(0, 0, 68, 68);
    // Drawn by the host, so that the shadow spreads outside the button's square.
    applyShadow(*root, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 4), 0.3f, 8, 0);
    connect(m_dematButton, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->didTapButton();
    });
}

void FloatingButtonViewController::viewWillAppear(bool animated) {
    platform::ui::ViewController::viewWillAppear(animated);
    if (m_presenter) m_presenter->startObserving(this);
}

void FloatingButtonViewController::viewDidDisappear(bool animated) {
    platform::ui::ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->stopObserving();
}

void FloatingButtonViewController::display(const FloatingButtonUIModel& model) {
    CartButton* button = m_dematButton;
    // The button is created in viewDidLoad; a state delivered earlier has nothing to update.
    if (!button) return;
    button->updateBadge(model.badgeCount);
    const std::optional<QString> odds = model.odds ? std::optional<QString>(QString::fromStdString(*model.odds)) : std::nullopt;
    // With odds the icon shrinks from 30 to 20 and moves up from 19 to 14 to make room for the
    // text; without them it returns to the larger, lower position.
    const double size = odds ? 20 : 30;
    const double top = odds ? 14 : 19;
    const double alpha = odds ? 1 : 0;
    // Starting from the button's current values lets a state that arrives mid-animation continue
    // from there without a jump.
    const double fromSize = button->iconSize();
    const double fromTop = button->iconTop();
    const double fromAlpha = button->oddsAlpha();
    // Captured by value because the steps run after display has returned. Going from no odds to
    // odds, p = 0.5 gives size 25, top 16.5 and opacity 0.5.
    platform::ui::Animations::animate(button, 0.2, [=](double p) {
        button->updateAppearance(odds, fromSize + (size - fromSize) * p, fromTop + (top - fromTop) * p,
                                 fromAlpha + (alpha - fromAlpha) * p);
    });
}

}  // namespace quorva
