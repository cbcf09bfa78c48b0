/*
 * Keeps the switch's state in step with the use case. A read or a write answers through
 * m_queueDispatcher, so the state changes there and not on whichever thread completed the call,
 * and the model is held weakly meanwhile. m_switchRule decides whether a read counts as a change
 * to report and whether a touch needs writing.
 */
#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsViewModel.h"

namespace quorva {

void ForumNotificationsViewModel::publish() {
    // An equal state is not sent again, so a read that changes nothing causes no redraw.
    if (m_subject.value() != m_state) m_subject.send(m_state);
}

void ForumNotificationsViewModel::viewWillAppear() {
    refresh();
    m_trackingUseCase->trackScreen();
}

void ForumNotificationsViewModel::refresh() {
    m_useCase->getIsOptin([weak = weak_from_this(), queue = m_queueDispatcher](bool value) {
        queue->async([weak, value] {
            if (const auto self = weak.lock()) self->apply(value);
        });
    });
}

void ForumNotificationsViewModel::apply(bool readValue) {
    // Changed outside the screen: the system settings or the consent screens.
    if (m_switchRule.applyRead(readValue)) m_trackingUseCase->trackToggle(readValue);
    m_state.isEnabled = readValue;
    publish();
}

// Shows the new value before it is confirmed. From off, setIsEnabled(true) publishes on, then
// calls setIsOptin; an error brings the state back to off through handle.
void ForumNotificationsViewModel::setIsEnabled(bool isEnabled) {
    if (m_state.isEnabled == isEnabled) return;
    m_state.isEnabled = isEnabled;
    publish();
    if (!m_switchRule.needsCommit(isEnabled)) return;
    m_useCase->setIsOptin(isEnabled, [weak = weak_from_this(), queue = m_queueDispatcher,
                                      isEnabled](std::optional<ForumNotificationsError> error) {
        queue->async([weak, isEnabled, error] {
            const auto self = weak.lock();
            if (!self) return;
            // Returns before the report, so a refused switch-on is not tracked as a toggle.
            if (error) return self->handle(*error);
            self->m_trackingUseCase->trackToggle(isEnabled);
            self->m_switchRule.committed(isEnabled);
        });
    });
}

void ForumNotificationsViewModel::handle(ForumNotificationsError error) {
    m_switchRule.refused();
    // Off whatever was asked: ForumNotificationsUseCase gives an error only for switching on.
    m_state.isEnabled = false;
    if (error == ForumNotificationsError::systemNotificationsDisabled) {
        m_state.isSystemSettingsAlertShown = true;
    } else {
        m_state.isPushAdaptationAlertShown = true;
    }
    publish();
}

void ForumNotificationsViewModel::onRedirectToSystemNotificationsTouched() {
    // The flag goes down before the route runs, so the view is ready to show a later refusal. The
    // route may be unset, and then the alert is just closed.
    m_state.isSystemSettingsAlertShown = false;
    publish();
    if (m_routes.openSystemNotificationSettings) m_routes.openSystemNotificationSettings();
}

void ForumNotificationsViewModel::onRedirectToManageCookiesTouched() {
    m_state.isPushAdaptationAlertShown = false;
    publish();
    if (m_routes.openManageCookies) m_routes.openManageCookies();
}

void ForumNotificationsViewModel::onCancelAlertTouched() {
    m_state.isSystemSettingsAlertShown = false;
    m_state.isPushAdaptationAlertShown = false;
    publish();
}

}  // namespace quorva
