#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetSummaryDomainMapping.h"

namespace quorva {

TombraSportsBetSlipBetSummaryDomainModel TombraSportsBetSlipBetSummaryDomainMapping::map(
    const TombraSportsBetDataModel& sourceObject) {
    TombraSportsBetSlipBetSummaryDomainModel summary;
    for (const auto& [eventId, bet] : sourceObject.events) {
        const auto* labels = bet.labels();
        if (!labels) continue;
        const auto count = static_cast<std::int64_t>(labels->size());
        if (count == 2) ++summary.doublesCount;
        if (count == 3) ++summary.triplesCount;
        // The stake is the number of combinations; a line with no live pick stakes nothing.
        summary.stake = (summary.stake == 0 ? 1 : summary.stake) * count;
    }
    return summary;
}

}  // namespace quorva
