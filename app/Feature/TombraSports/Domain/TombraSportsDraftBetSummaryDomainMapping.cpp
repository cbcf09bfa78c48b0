/*
 * Counts doubles, triples and combinations from a line's picks, then holds those counts against
 * the limits of the grid's type to derive the line's flags.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetSummaryDomainMapping.h"

namespace quorva {

TombraSportsDraftBetSummaryDomainMapping::Combinations TombraSportsDraftBetSummaryDomainMapping::combinations(
    const std::map<std::int64_t, TombraSportsEventBet>& events) {
    Combinations result;
    for (const auto& [eventId, bet] : events) {
        const auto* labels = bet.labels();
        if (!labels || labels->empty()) continue;
        const auto count = static_cast<std::int64_t>(labels->size());
        if (count == 2) ++result.doublesCount;
        if (count == 3) ++result.triplesCount;
        // Picks of 1, 2 and 3 labels take the stake from 0 to 1, 2, then 6. Starting at 0 rather
        // than 1 keeps a line without picks at no stake.
        result.stake = (result.stake == 0 ? 1 : result.stake) * count;
    }
    return result;
}

TombraSportsDraftBetSummaryDomainModel TombraSportsDraftBetSummaryDomainMapping::map(
    const TombraSportsBetDataModel& bet, const TombraSportsGridDataModel& grid) {
    const Combinations counted = combinations(bet.events);
    TombraSportsDraftBetSummaryDomainModel summary;
    summary.doublesCount = counted.doublesCount;
    summary.triplesCount = counted.triplesCount;
    summary.stake = counted.stake;
    // A line holding only cancelled entries keeps stake 0, so it is not started.
    summary.isStarted = counted.stake > 0;
    summary.isStakeLimitExceeded = counted.stake > grid.type.maxStake ||
                                   counted.doublesCount > grid.type.maxDouble.value_or(0) ||
                                   counted.triplesCount > grid.type.maxTriple.value_or(0);
    // A grid read without its matches can never give a valid line.
    summary.isValid = grid.events.has_value() && !summary.isStakeLimitExceeded &&
                      bet.events.size() == grid.events->size();
    return summary;
}

}  // namespace quorva
