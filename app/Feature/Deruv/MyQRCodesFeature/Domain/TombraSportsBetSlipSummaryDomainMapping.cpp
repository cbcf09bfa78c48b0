/*
 * Adds each line's stake to the total of a new summary: stakes of 2 and 3 add 5, an empty list
 * nothing.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipSummaryDomainMapping.h"

namespace quorva {

TombraSportsBetSlipSummaryDomainModel TombraSportsBetSlipSummaryDomainMapping::map(
    const std::vector<TombraSportsBetSlipBetDomainModel>& bets) {
    TombraSportsBetSlipSummaryDomainModel summary;
    for (const auto& bet : bets) summary.totalStake += bet.summary.stake;
    return summary;
}

}  // namespace quorva
