/*
 * Sums up one played line as its doubles, triples and stake.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetSummaryDomainMapping.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetSummaryDomainMapping.h"

namespace quorva {

TombraSportsBetSlipBetSummaryDomainModel TombraSportsBetSlipBetSummaryDomainMapping::map(
    const TombraSportsBetDataModel& sourceObject) {
    // The counting is shared with the draft's summary, so a line shows the same figures before and
    // after it becomes a slip.
    const auto counted = TombraSportsDraftBetSummaryDomainMapping::combinations(sourceObject.events);
    return TombraSportsBetSlipBetSummaryDomainModel{counted.doublesCount, counted.triplesCount, counted.stake};
}

}  // namespace quorva
