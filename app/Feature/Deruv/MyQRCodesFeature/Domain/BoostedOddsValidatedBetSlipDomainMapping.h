#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "platform/core/Clock.h"

#include <optional>

namespace quorva {

// A shown boosted-odds slip as my bets keep it; none without winnings. The stored slip gives
// each bet's combination id.
struct BoostedOddsValidatedBetSlipDomainMapping {
    static std::optional<BoostedOddsValidatedBetSlipDomainModel> map(const BoostedOddsBetSlipDomainModel& slip,
                                                                     const BoostedOddsBetSlipDataModel& stored,
                                                                     platform::Date validationDate);
};

}  // namespace quorva
