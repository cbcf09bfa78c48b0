#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"

#include <memory>
#include <string_view>

namespace quorva {

// Reads the push consent and the system permission, and keeps the push attribute
// "is_optin_livescore" in step with what the player may receive.
class LiveNotificationsSettingsUseCase final : public LiveNotificationsSettingsUseCaseProtocol {
public:
    static constexpr std::string_view kIsOptinLivescoreKey = "is_optin_livescore";

    struct Dependencies {
        // Whether a valid consent opts in to the push adaptation.
        std::function<bool()> isPushConsentGiven;
        // Completes with whether the system lets the app show notifications.
        std::function<void(std::function<void(bool isAuthorized)>)> systemNotificationsAuthorized;
        // The push attribute; both do nothing (read: absent) without a push client.
        std::function<void(bool value)> setIsOptinLivescore;
        std::function<void(std::function<void(std::optional<bool>)>)> getIsOptinLivescore;
    };

    explicit LiveNotificationsSettingsUseCase(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    void getLiveNotificationsOptinState(std::function<void(LiveNotificationsOptinState)> completion) override;
    void setLiveNotificationsOptin(bool isOn,
                                   std::function<void(std::optional<SetLiveNotificationOptinError>)> completion) override;
    void getLiveNotificationsSettings(std::function<void(bool isOn)> completion) override;

private:
    void writeAttribute(bool value) const;

    Dependencies m_deps;
};

}  // namespace quorva
