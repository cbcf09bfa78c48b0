#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "platform/core/Clock.h"

namespace quorva {

// A shown odds-betting slip as my bets keep it, validated at `validationDate` (the device's own
// date), not yet confirmed by the remote cart service.
struct OddsBettingBetSlipDomainMapping {
    static OddsBettingValidatedBetSlipDomainModel map(const OddsBettingBetSlipDomainModel& slip,
                                                      platform::Date validationDate);
};

}  // namespace quorva
