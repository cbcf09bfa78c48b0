#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

#include <functional>

namespace quorva {

// Whether the expiry reminders of codes reach the player.
enum class BetSlipNotificationState { enabled, userDisabled, systemDisabled };

// Schedules the expiry reminder of a validated slip (unless the player turned reminders off).
// Without a local-notification layer, reminders are off as if the system refused them.
class BetSlipNotificationUseCaseProtocol {
public:
    virtual ~BetSlipNotificationUseCaseProtocol() = default;
    virtual void scheduleNotification(const BaseBetSlipDomainModel& betSlip) = 0;
    // Answers on any thread.
    virtual void notificationState(std::function<void(BetSlipNotificationState)> completion) {
        completion(BetSlipNotificationState::systemDisabled);
    }
    // Turns reminders on and schedules those of every stored slip when the system allows it;
    // the completion says whether it does (on any thread).
    virtual void enableNotifications(std::function<void(bool isAuthorized)> completion) { completion(false); }
    // Turns reminders off and withdraws the pending ones.
    virtual void disableNotifications() {}
};

}  // namespace quorva
