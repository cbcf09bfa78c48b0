#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"

namespace quorva {

// Schedules nothing: stands in until the app schedules local notifications.
class SilentBetSlipNotificationUseCase final : public BetSlipNotificationUseCaseProtocol {
public:
    void scheduleNotification(const BaseBetSlipDomainModel&) override {}
};

}  // namespace quorva
