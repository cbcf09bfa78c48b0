#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"

namespace quorva {

void LiveNotificationsSettingsUseCase::getLiveNotificationsOptinState(std::function<void(LiveNotificationsOptinState)> completion) {
    const bool pushConsent = m_deps.isPushConsentGiven && m_deps.isPushConsentGiven();
    if (!pushConsent) return completion(LiveNotificationsOptinState::optOutFromCookies);
    if (!m_deps.systemNotificationsAuthorized) return completion(LiveNotificationsOptinState::optOutFromSystem);
    m_deps.systemNotificationsAuthorized([completion = std::move(completion)](bool isAuthorized) {
        completion(isAuthorized ? LiveNotificationsOptinState::optIn : LiveNotificationsOptinState::optOutFromSystem);
    });
}

void LiveNotificationsSettingsUseCase::writeAttribute(bool value) const {
    if (m_deps.setIsOptinLivescore) m_deps.setIsOptinLivescore(value);
}

void LiveNotificationsSettingsUseCase::setLiveNotificationsOptin(
    bool isOn, std::function<void(std::optional<SetLiveNotificationOptinError>)> completion) {
    if (!isOn) {
        writeAttribute(false);
        return completion(std::nullopt);
    }
    // The attribute says "on" only once the player may really receive the notifications.
    getLiveNotificationsOptinState([this, completion = std::move(completion)](LiveNotificationsOptinState state) {
        switch (state) {
        case LiveNotificationsOptinState::optIn:
            writeAttribute(true);
            return completion(std::nullopt);
        case LiveNotificationsOptinState::optOutFromSystem:
            writeAttribute(false);
            return completion(SetLiveNotificationOptinError::optOutFromSystem);
        case LiveNotificationsOptinState::optOutFromCookies:
            writeAttribute(false);
            return completion(SetLiveNotificationOptinError::optOutFromCookies);
        }
    });
}

void LiveNotificationsSettingsUseCase::getLiveNotificationsSettings(std::function<void(bool isOn)> completion) {
    getLiveNotificationsOptinState([this, completion = std::move(completion)](LiveNotificationsOptinState state) {
        if (state != LiveNotificationsOptinState::optIn || !m_deps.getIsOptinLivescore) return completion(false);
        m_deps.getIsOptinLivescore([completion](std::optional<bool> stored) { completion(stored.value_or(false)); });
    });
}

}  // namespace quorva
