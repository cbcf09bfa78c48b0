#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationState.h"

#include <functional>

namespace quorva {

// Schedules the expiry reminder of a validated slip (unless the player turned reminders off).
class BetSlipNotificationUseCaseProtocol {
public:
    virtual ~BetSlipNotificationUseCaseProtocol() = default;
    virtual void scheduleNotification(const BaseBetSlipDomainModel& betSlip) = 0;

    // The codes screen's switch and the deletion of a code; the fakes of the carts' tests
    // have no reminders to report. Answers on any thread.
    virtual void getNotificationState(std::function<void(BetSlipNotificationState)> completion) {
        completion(BetSlipNotificationState::userDisabled);
    }
    virtual void removeExpiryNotification(const BaseBetSlipDataModel&) {}
    // Turns reminders on and schedules those of every stored slip when the system allows it;
    // the completion gets whether the system lets reminders through (on any thread).
    virtual void enableNotifications(std::function<void(bool isAuthorized)> completion) { completion(false); }
    // Turns reminders off and withdraws the pending ones.
    virtual void disableNotifications() {}
};

}  // namespace quorva
