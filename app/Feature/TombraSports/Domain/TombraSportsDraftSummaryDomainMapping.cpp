/*
 * Adds up the started lines and accepts the draft only when there is at least one and each is
 * valid.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsDraftSummaryDomainMapping.h"

namespace quorva {

TombraSportsDraftSummaryDomainModel TombraSportsDraftSummaryDomainMapping::map(
    const std::vector<TombraSportsDraftBetDomainModel>& bets) {
    TombraSportsDraftSummaryDomainModel summary;
    bool allStartedValid = true;
    for (const auto& bet : bets) {
        if (!bet.summary.isStarted) continue;
        ++summary.startedGridsCount;
        // Invalid started lines count too: stakes 2 and 6 total 8 even when the second exceeds its
        // limit.
        summary.totalStake += bet.summary.stake;
        allStartedValid = allStartedValid && bet.summary.isValid;
    }
    summary.isDraftValid = summary.startedGridsCount > 0 && allStartedValid;
    return summary;
}

}  // namespace quorva
