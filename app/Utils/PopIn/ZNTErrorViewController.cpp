/*
 * Builds a message card with a title, a text and two buttons, and runs the answer's closure before
 * or after the card is dismissed. showErrorAlert stores the texts and closures in
 * configureClosure, because the labels and buttons exist only after loadView; viewDidLoad then
 * applies them. A tap goes through didTap, which finds the navigation controller through the
 * parent controller and dismisses it. The controller therefore has to sit inside a container
 * within that navigation controller, or there is nothing to dismiss.
 */
#include "app/Utils/PopIn/ZNTErrorViewController.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/KeyRoles.h"
#include "platform/ui/NavigationController.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {
namespace {

constexpr int kMargin = 24;
constexpr int kButtonHeight = 48;

}  // namespace

std::shared_ptr<ZNTErrorViewController> ZNTErrorViewController::instantiate() {
    return std::make_shared<ZNTErrorViewController>();
}

// The interface file's layout, built in code: title, text, then the buttons stacked, the
// primary one first; a hidden button leaves no gap.
void ZNTErrorViewController::loadView() {
    auto* root = new QWidget;
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(12);

    m_titleLabel = new ZNTLabel(root);
    m_titleLabel->setObjectName("errorAlert.title");
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_titleLabel->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_titleLabel->setWordWrap(true);
    m_bodyLabel = new ZNTLabel(root);
    m_bodyLabel->setObjectName("errorAlert.body");
    m_bodyLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_bodyLabel->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_bodyLabel->setWordWrap(true);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_bodyLabel);
    layout->addSpacing(12);

    m_primaryButton = new PrimaryButton(root);
    m_secondaryButton = new SecondaryButton(root);
    platform::ui::setAccessibilityIdentifier(m_primaryButton, "errorAlert.primaryButton");
    platform::ui::setAccessibilityIdentifier(m_secondaryButton, "errorAlert.secondaryButton");
    // The casts give both entries one type, which the braced list needs to be deduced.
    for (StyledButton* button : {static_cast<StyledButton*>(m_primaryButton), static_cast<StyledButton*>(m_secondaryButton)}) {
        button->setFixedHeight(kButtonHeight);
        // As wide as the card, whatever the title: a long one must not widen the card.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(button);
    }
    // Passing this as the context ends the connection when the controller is destroyed, so the
    // captured pointer is not used after that.
    connect(m_primaryButton, &QAbstractButton::clicked, this, [this] { primaryAction(*m_primaryButton); });
    connect(m_secondaryButton, &QAbstractButton::clicked, this, [this] { secondaryAction(*m_secondaryButton); });
    // Return is the primary action; Escape the secondary one when the pop-in offers it.
    auto& keys = platform::ui::KeyRoles::of(*root);
    keys.setDefaultButton(m_primaryButton);
    keys.setEscapeButton(m_secondaryButton);
    setView(root);
}

void ZNTErrorViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (configureClosure) {
        // Moved out and cleared before the call, so the closure runs once and may assign
        // configureClosure itself without destroying the function being run.
        const Closure configure = std::move(configureClosure);
        configureClosure = nullptr;
        configure();
    }
}

void ZNTErrorViewController::primaryAction(StyledButton& sender) { didTap(sender, &ZNTErrorViewController::primaryActionClosure); }

void ZNTErrorViewController::secondaryAction(StyledButton& sender) {
    didTap(sender, &ZNTErrorViewController::secondaryActionClosure);
}

// Common path of both buttons. The action is passed as a member pointer and read when it is due,
// so with executeActionAfterDismiss a closure replaced during the dismissal is the one that runs.
void ZNTErrorViewController::didTap(StyledButton& sender, Closure ZNTErrorViewController::*action) {
    // For good: a second tap during the dismissal, or later, does nothing.
    sender.setUserInteractionEnabled(false);
    if (executeActionAfterDismiss) {
        auto* navigation = hostingNavigationController();
        if (navigation == nullptr) {
            return;
        }
        // The dismissal may release the controller; holding it weakly means the action is then
        // skipped rather than run on a destroyed object.
        std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
        navigation->dismiss(true, [weakSelf, action] {
            auto self = std::static_pointer_cast<ZNTErrorViewController>(weakSelf.lock());
            if (self && (self.get()->*action)) {
                // Runs a copy, because the action may reassign or clear the member it came from.
                const Closure run = self.get()->*action;
                run();
            }
        });
        return;
    }
    // The action may drop the last other reference to this controller, which is still needed below
    // to find the navigation controller. Using lock() gives null, not an exception, when no shared
    // pointer owns it.
    const auto keepAlive = weak_from_this().lock();
    if (this->*action) {
        const Closure run = this->*action;
        run();
    }
    if (auto* navigation = hostingNavigationController()) {
        navigation->dismiss(true);
    }
}

platform::ui::NavigationController* ZNTErrorViewController::hostingNavigationController() const {
    // The card is a child of its container, so the lookup starts from the parent and gives null
    // when there is none.
    ViewController* container = parentViewController();
    return container != nullptr ? container->navigationController() : nullptr;
}

std::shared_ptr<platform::ui::NavigationController> showErrorAlert(
    platform::ui::ViewController& presenter, const QString& title, const QString& message, const QString& primaryTitle,
    ZNTErrorViewController::Closure primaryAction, const std::optional<QString>& secondaryTitle,
    ZNTErrorViewController::Closure secondaryAction, bool executeActionAfterDismiss) {
    auto alert = ZNTErrorViewController::instantiate();
    alert->executeActionAfterDismiss = executeActionAfterDismiss;
    // The alert owns this closure, so capturing it strongly would make a cycle that lasts until
    // the view loads, or for good if it never does.
    std::weak_ptr<ZNTErrorViewController> weakAlert = alert;
    alert->configureClosure = [weakAlert, title, message, primaryTitle, primaryAction = std::move(primaryAction),
                               secondaryTitle, secondaryAction = std::move(secondaryAction)] {
        auto screen = weakAlert.lock();
        if (!screen) {
            return;
        }
        screen->titleLabel()->setText(title);
        screen->bodyLabel()->setText(message);
        setTitleAndLayout(*screen->primaryButton(), primaryTitle);
        screen->primaryActionClosure = primaryAction;
        // Tests for a missing title, not an empty one: an empty string still shows the second
        // button.
        if (secondaryTitle) {
            setTitleAndLayout(*screen->secondaryButton(), *secondaryTitle);
            screen->secondaryActionClosure = secondaryAction;
        } else {
            screen->secondaryButton()->setHidden(true);
        }
    };
    return presentAlert(presenter, alert, false, true);
}

}  // namespace quorva
