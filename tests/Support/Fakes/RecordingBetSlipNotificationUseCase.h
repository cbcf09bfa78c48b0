#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// The ids of the slips whose reminders were asked for.
class RecordingBetSlipNotificationUseCase final : public BetSlipNotificationUseCaseProtocol {
public:
    void scheduleNotification(const BaseBetSlipDomainModel& betSlip) override { scheduled.push_back(betSlip.id()); }
    std::vector<std::string> scheduled;
};

}  // namespace quorva::test
