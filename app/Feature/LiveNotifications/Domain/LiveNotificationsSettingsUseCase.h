/*
 * Declares the use case that joins the push consent with the live-score choices of the profile.
 * The static getSettings takes the repository and an opt-in state that is already known, so a
 * callback can run it without an instance; the member of the same name finds the state first and
 * then hands over to it.
 */
#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsRepositoryProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Utils/Consent/PrivacyOptinsReadingProtocol.h"

#include <memory>

namespace quorva {

class LiveNotificationsSettingsUseCase final : public LiveNotificationsSettingsUseCaseProtocol {
public:
    LiveNotificationsSettingsUseCase(std::shared_ptr<LiveNotificationsRepositoryProtocol> repository,
                                     std::shared_ptr<PrivacyOptinsReadingProtocol> privacyUseCase)
        : m_repository(std::move(repository)), m_privacyUseCase(std::move(privacyUseCase)) {}

    void getOptinState(std::function<void(LiveNotificationsOptinState)> completion) override;
    void getSettings(std::function<void(LiveNotificationsSettingsDomainModel)> completion) override;
    void setIsOptinLivescore(bool isOn, SetCompletion completion) override;
    void setNotificationType(const std::string& id, bool isOptIn) override;

    // The settings for a known opt-in state: the two profile reads one after the other.
    static void getSettings(const std::shared_ptr<LiveNotificationsRepositoryProtocol>& repository,
                            LiveNotificationsOptinState optinState,
                            std::function<void(LiveNotificationsSettingsDomainModel)> completion);

private:
    // Shared because pending callbacks take a copy, which keeps the repository alive until they
    // have run.
    std::shared_ptr<LiveNotificationsRepositoryProtocol> m_repository;
    // Asked at each opt-in check; no consent is remembered here.
    std::shared_ptr<PrivacyOptinsReadingProtocol> m_privacyUseCase;
};

}  // namespace quorva
