#pragma once

#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>

#include <functional>
#include <memory>

namespace quorva {

// The card that every view-controller pop-in is shown in: the content controller scrolls
// inside it, a close button may sit above it, and a tap around it may close it.
class ZNTAlertViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Closure = std::function<void()>;

    ZNTAlertViewController(bool dismissWhenTappingOnBackground, bool hideCloseButton);

    // The content; set once, before the view loads.
    std::shared_ptr<platform::ui::ViewController> child;
    // Run when the container closes itself (background tap or close button), before it goes.
    Closure onDismissActionClosure;
    // Run each time the container is about to appear.
    Closure onShowAlertClosure;

    bool dismissWhenTappingOnBackground() const { return m_dismissWhenTappingOnBackground; }
    bool hideCloseButton() const { return m_hideCloseButton; }

    // Outlets of the interface file.
    QScrollArea* scrollView() const { return m_scrollView; }
    QWidget* contentView() const { return m_contentView; }
    StyledButton* closeButton() const { return m_closeButton; }
    QWidget* backgroundView() const { return m_backgroundView; }

    // Actions of the background and of the close button.
    void didTapOnBackground();
    void didTapOnCloseButton();

    static constexpr double cornerRadius = 2;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void closeByItself();

    const bool m_dismissWhenTappingOnBackground;
    const bool m_hideCloseButton;
    QPointer<QScrollArea> m_scrollView;
    QPointer<QWidget> m_contentView;
    QPointer<StyledButton> m_closeButton;
    QPointer<QWidget> m_backgroundView;
};

// Shows `controller` in a pop-in card, wrapped in the app's navigation controller presented
// over the whole screen with a cross-dissolve; answers the navigation controller presented.
std::shared_ptr<ZNTNavigationController> presentAlert(
    platform::ui::ViewController& presenter, const std::shared_ptr<platform::ui::ViewController>& controller,
    bool dismissWhenTappingOnBackground, bool hideCloseButton, ZNTAlertViewController::Closure onShow = {},
    ZNTAlertViewController::Closure onDismiss = {});

}  // namespace quorva
