#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/TombraSportsValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "platform/core/Clock.h"

namespace quorva {

// A shown pool-game slip as my bets keep it: not yet validated by the remote cart service, no
// results, its code's validity as its end.
class TombraSportsToValidatedBetSlipMapping {
public:
    static TombraSportsValidatedBetSlipDomainModel map(const TombraSportsBetSlipDomainModel& slip,
                                                       platform::Date validationDate);
};

}  // namespace quorva
