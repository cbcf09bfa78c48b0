#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

namespace quorva {

// Schedules the expiry reminder of a validated slip (unless the player turned reminders off).
class BetSlipNotificationUseCaseProtocol {
public:
    virtual ~BetSlipNotificationUseCaseProtocol() = default;
    virtual void scheduleNotification(const BaseBetSlipDomainModel& betSlip) = 0;
};

}  // namespace quorva
