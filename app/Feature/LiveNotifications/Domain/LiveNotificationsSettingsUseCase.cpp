/*
 * Works out whether live-score notifications may reach the player and reads and writes the choices
 * kept in the profile. Reading the settings is a chain of callbacks: the opt-in state first, then
 * the stored switch, then the sport tags, and last the mapping to the domain model. The callbacks
 * capture the values they need and the shared repository, never the use case itself, so an answer
 * can still arrive after the use case is gone.
 */
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainMapping.h"

namespace quorva {

void LiveNotificationsSettingsUseCase::getOptinState(std::function<void(LiveNotificationsOptinState)> completion) {
    const OptinState pushAdaptation = m_privacyUseCase->getOptins().pushAdaptation;
    m_repository->systemNotificationsStatus([pushAdaptation, completion = std::move(completion)](bool isAuthorized) {
        completion(liveNotificationsOptinState(pushAdaptation, isAuthorized));
    });
}

void LiveNotificationsSettingsUseCase::getSettings(
    const std::shared_ptr<LiveNotificationsRepositoryProtocol>& repository, LiveNotificationsOptinState optinState,
    std::function<void(LiveNotificationsSettingsDomainModel)> completion) {
    // Last step of both paths below. Missing tags or missing defaults count as empty, so the
    // completion still receives a model.
    auto readSports = [repository, completion = std::move(completion)](bool isOn) {
        repository->getOptinSports([repository, isOn, completion](std::optional<std::set<std::string>> tags) {
            const auto defaults = repository->getDefaultNotificationsBySport().value_or(std::vector<LiveNotificationsSportDataModel>{});
            completion(LiveNotificationsSettingsDomainModel{
                isOn, LiveNotificationsDomainMapping::map(tags.value_or(std::set<std::string>{}), defaults)});
        });
    };
    // Without the opt-in the stored switch is not even read: a profile stored as on is reported as
    // off, but nothing is overwritten here.
    if (optinState != LiveNotificationsOptinState::optIn) return readSports(false);
    repository->getIsOptinLivescore([readSports = std::move(readSports)](std::optional<bool> stored) {
        readSports(stored.value_or(false));
    });
}

void LiveNotificationsSettingsUseCase::getSettings(std::function<void(LiveNotificationsSettingsDomainModel)> completion) {
    getOptinState([repository = m_repository, completion = std::move(completion)](LiveNotificationsOptinState state) {
        getSettings(repository, state, completion);
    });
}

void LiveNotificationsSettingsUseCase::setIsOptinLivescore(bool isOn, SetCompletion completion) {
    // Switching off needs no permission, so neither the consent nor the system is asked, and the
    // completion runs as soon as the write has been requested.
    if (!isOn) {
        m_repository->setIsOptinLivescore(false, {});
        return completion(std::nullopt);
    }
    // The profile says "on" only once the player may really receive the notifications: a
    // refused check stores off, so that giving the consent later does not switch them on unasked.
    getOptinState([repository = m_repository, completion = std::move(completion)](LiveNotificationsOptinState state) {
        switch (state) {
        case LiveNotificationsOptinState::optIn:
            repository->setIsOptinLivescore(true, {});
            return completion(std::nullopt);
        case LiveNotificationsOptinState::optOutFromSystem:
            repository->setIsOptinLivescore(false, {});
            return completion(SetLiveNotificationOptinError::optOutFromSystem);
        case LiveNotificationsOptinState::optOutFromCookies:
            repository->setIsOptinLivescore(false, {});
            return completion(SetLiveNotificationOptinError::optOutFromCookies);
        }
    });
}

void LiveNotificationsSettingsUseCase::setNotificationType(const std::string& id, bool isOptIn) {
    if (isOptIn) {
        m_repository->addOptinSports({id});
    } else {
        m_repository->removeOptinSports({id});
    }
}

}  // namespace quorva
