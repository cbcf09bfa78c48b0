#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainModels.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsOptinState.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// The player's live-score notification choices for the screens and the other features.
// Completions may run on any thread; callers move screen work to the main queue.
class LiveNotificationsSettingsUseCaseProtocol {
public:
    using SetCompletion = std::function<void(std::optional<SetLiveNotificationOptinError>)>;

    virtual ~LiveNotificationsSettingsUseCaseProtocol() = default;
    virtual void getOptinState(std::function<void(LiveNotificationsOptinState)> completion) = 0;
    // The switch is on only when allowed and stored as on; the sports come whatever the switch.
    virtual void getSettings(std::function<void(LiveNotificationsSettingsDomainModel)> completion) = 0;
    // No error: the choice is in force. Switching on is refused, and stored as off, unless the
    // consent and the system allow notifications.
    virtual void setIsOptinLivescore(bool isOn, SetCompletion completion) = 0;
    virtual void setNotificationType(const std::string& id, bool isOptIn) = 0;
};

}  // namespace quorva
