/*
 * Draws the view model's state as a switch row and, after a refused switch-on, a pop-in. A click
 * goes to the model's setIsEnabled, and the state it publishes comes back through render, which is
 * also what puts a refused switch back to off. The pop-in buttons call the model too, and the
 * state that follows clears the alert flags. While the screen is showing, the model is registered
 * for the app's lifecycle notices.
 */
#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsView.h"

#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SettingsScreenLayout.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/Views/ToggleRowView.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

namespace F = R::string::forumNotifications;

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

ForumNotificationsView::ForumNotificationsView(std::shared_ptr<ForumNotificationsViewModel> model,
                                               std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_model(std::move(model)), m_broadcaster(std::move(broadcaster)) {
    setTitle(F::navigationTitle());
    setHidesBottomBarWhenPushed(true);
}

ForumNotificationsView::~ForumNotificationsView() {
    // Covers a screen destroyed while still registered, with no viewDidDisappear before it.
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(m_model.get());
}

void ForumNotificationsView::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.notificationforum"));
    auto* column = SettingsScreenLayout::scrollingColumn(root);
    m_toggleRow = new ToggleRowView(text(F::title()), text(F::detail()), QStringLiteral("vod.evidavozide.notificationforum.toggle"),
                                    column->parentWidget());
    // Qt emits clicked for a press and not for setChecked, which keeps a player's choice apart
    // from a checked state set by code.
    connect(m_toggleRow->switchView(), &QAbstractButton::clicked, this, [model = m_model](bool isOn) { model->setIsEnabled(isOn); });
    column->addWidget(m_toggleRow);
    // The stretch takes the spare height, so the row stays at the top.
    column->addStretch(1);
    setView(root);
    applyColors();
    // Comes last because render uses m_toggleRow unchecked. The callback holds a bare this, so the
    // subscription is kept in a member of the same object.
    m_observation = m_model->observe([this](const ForumNotificationsViewState& state) { render(state); });
}

void ForumNotificationsView::applyColors() {
    SettingsScreenLayout::paintBackground(view());
    if (m_toggleRow) m_toggleRow->applyColors();
}

// Runs for each published state. A switch-on without consent gives three: on; off with the
// push-adaptation flag, which opens the pop-in; then off without the flag once a button is
// touched, which resets m_alertShown for the next refusal.
void ForumNotificationsView::render(const ForumNotificationsViewState& state) {
    m_toggleRow->switchView()->setOn(state.isEnabled, true);
    if (!state.isSystemSettingsAlertShown && !state.isPushAdaptationAlertShown) {
        m_alertShown = false;
        return;
    }
    // A state published while the pop-in is still up would otherwise open a second one.
    if (m_alertShown) return;
    m_alertShown = true;
    // Weak, so that an open pop-in does not keep the model alive.
    const std::weak_ptr<ForumNotificationsViewModel> weak = m_model;
    const auto cancel = [weak] {
        if (const auto model = weak.lock()) model->onCancelAlertTouched();
    };
    // With both flags up only this pop-in is shown; its cancel button clears both flags.
    if (state.isPushAdaptationAlertShown) {
        showErrorAlert(*this, text(F::alertCookiesNotificationsTitle()), text(F::alertCookiesNotificationsMessage()),
                       text(F::alertCookiesNotificationsConfirmationButton()),
                       [weak] {
                           if (const auto model = weak.lock()) model->onRedirectToManageCookiesTouched();
                       },
                       text(F::alertCookiesNotificationsCancelButton()), cancel);
    } else {
        // Its button opens the bet-slip area over the window: the pop-in is gone first.
        showErrorAlert(*this, text(F::alertSystemNotificationsTitle()), text(F::alertSystemNotificationsMessage()),
                       text(F::alertSystemNotificationsConfirmationButton()),
                       [weak] {
                           if (const auto model = weak.lock()) model->onRedirectToSystemNotificationsTouched();
                       },
                       text(F::alertSystemNotificationsCancelButton()), cancel, true);
    }
}

void ForumNotificationsView::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_broadcaster) m_broadcaster->registerObserver<AppLifecycleObserving>(m_model);
    // Reads the choice again at each appearance, as it may have changed elsewhere meanwhile.
    m_model->viewWillAppear();
}

void ForumNotificationsView::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(m_model.get());
}

void ForumNotificationsView::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Before loading there is nothing to paint, and loadView applies the colours itself.
    if (isViewLoaded()) applyColors();
}

}  // namespace quorva
