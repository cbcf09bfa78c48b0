#pragma once

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// The app's message pop-in: a title, a text, a primary answer and an optional second one.
// It expects to be the content of a ZNTAlertViewController presented in a navigation
// controller: its buttons close the pop-in through that chain.
class ZNTErrorViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Closure = std::function<void()>;

    ZNTErrorViewController() = default;
    // From the interface file.
    static std::shared_ptr<ZNTErrorViewController> instantiate();

    // Fills the views; run once when the view has loaded, then cleared.
    Closure configureClosure;
    // When set, a button's action runs once the pop-in has gone; otherwise before it goes.
    bool executeActionAfterDismiss = false;
    Closure primaryActionClosure;
    Closure secondaryActionClosure;

    // Outlets of the interface file.
    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }
    PrimaryButton* primaryButton() const { return m_primaryButton; }
    SecondaryButton* secondaryButton() const { return m_secondaryButton; }

    // Actions of the two buttons.
    void primaryAction(StyledButton& sender);
    void secondaryAction(StyledButton& sender);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void didTap(StyledButton& sender, Closure ZNTErrorViewController::*action);
    // The navigation controller hosting the pop-in: the parent container's.
    platform::ui::NavigationController* hostingNavigationController() const;

    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_bodyLabel;
    QPointer<PrimaryButton> m_primaryButton;
    QPointer<SecondaryButton> m_secondaryButton;
};

// Shows the message pop-in over `presenter`. Only its buttons close it. Without a secondary
// title the second button is hidden and `secondaryAction` is dropped.
std::shared_ptr<platform::ui::NavigationController> showErrorAlert(
    platform::ui::ViewController& presenter, const QString& title, const QString& message, const QString& primaryTitle,
    ZNTErrorViewController::Closure primaryAction = {}, const std::optional<QString>& secondaryTitle = std::nullopt,
    ZNTErrorViewController::Closure secondaryAction = {}, bool executeActionAfterDismiss = false);

}  // namespace quorva
