#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

#include <vector>

namespace quorva {

// The slip's total stake: the sum of its lines' stakes.
class TombraSportsBetSlipSummaryDomainMapping {
public:
    static TombraSportsBetSlipSummaryDomainModel map(const std::vector<TombraSportsBetSlipBetDomainModel>& bets);
};

}  // namespace quorva
