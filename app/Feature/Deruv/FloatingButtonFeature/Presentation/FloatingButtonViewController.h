/*
 * Declares a screen controller that is at the same time the view its presenter can draw to, since
 * it implements the display interface. The presenter may be missing at construction and handed
 * over later through the setter. The cart button is exposed so that code such as the gallery can
 * put it in a given state.
 */
#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/CartButton.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewProtocol.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// Hosts the floating cart button above the tab bar; follows the carts while it is on screen.
class FloatingButtonViewController final : public platform::ui::ViewController, public FloatingButtonViewProtocol {
    Q_OBJECT
public:
    explicit FloatingButtonViewController(std::shared_ptr<FloatingButtonPresenter> presenter = nullptr);
    ~FloatingButtonViewController() override;

    void setPresenter(std::shared_ptr<FloatingButtonPresenter> presenter) { m_presenter = std::move(presenter); }
    CartButton* dematButton() const { return m_dematButton; }

    void display(const FloatingButtonUIModel& model) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    std::shared_ptr<FloatingButtonPresenter> m_presenter;
    // A QPointer clears itself when the button is destroyed, so the accessor returns null before
    // the button is set and after it is gone.
    QPointer<CartButton> m_dematButton;
};

}  // namespace quorva
