#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsOptinState.h"

#include <functional>
#include <optional>

namespace quorva {

// The player's live-score notification choice, as the my-bets banner reads and writes it.
// Completions may run on any thread.
class LiveNotificationsSettingsUseCaseProtocol {
public:
    virtual ~LiveNotificationsSettingsUseCaseProtocol() = default;
    virtual void getLiveNotificationsOptinState(std::function<void(LiveNotificationsOptinState)> completion) = 0;
    // Absent error: the choice is stored. Switching on is refused (and stored as off) unless
    // the consent and the system allow notifications.
    virtual void setLiveNotificationsOptin(bool isOn,
                                           std::function<void(std::optional<SetLiveNotificationOptinError>)> completion) = 0;
    // On only when allowed and stored as on.
    virtual void getLiveNotificationsSettings(std::function<void(bool isOn)> completion) = 0;
};

}  // namespace quorva
