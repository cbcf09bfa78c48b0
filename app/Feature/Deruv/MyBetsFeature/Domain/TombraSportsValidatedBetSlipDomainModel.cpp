/*
 * Settles a pool-game slip by comparing each played line with the results in its grid. The grid's
 * status comes first, and the picks are counted once it is resulted. The same count decides
 * whether the slip is won and which line is the best.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/TombraSportsValidatedBetSlipDomainModel.h"

#include <algorithm>

namespace quorva {

BetSlipResultStatus TombraSportsValidatedBetSlipDomainModel::resultStatus() const {
    switch (grid.status) {
    case TombraSportsGridStatusDomainModel::open:
    case TombraSportsGridStatusDomainModel::pending: return BetSlipResultStatus::ongoing;
    case TombraSportsGridStatusDomainModel::canceled: return BetSlipResultStatus::canceled;
    case TombraSportsGridStatusDomainModel::resulted: break;
    }
    // The last entry of pronostics is the bar: with 12, 11, 10 a line needs 10 correct picks. A
    // slip without lines is lost whatever the bar, as any_of is false on an empty list.
    const std::int64_t threshold = grid.pronostics && !grid.pronostics->empty() ? grid.pronostics->back() : 0;
    const bool won = std::any_of(tombraBets.begin(), tombraBets.end(),
                                 [&](const auto& line) { return correctPicksCount(line) >= threshold; });
    return won ? BetSlipResultStatus::won : BetSlipResultStatus::lost;
}

std::int64_t TombraSportsValidatedBetSlipDomainModel::correctPicksCount(const TombraSportsBetSlipBetDomainModel& line) const {
    if (!grid.events) return 0;
    std::int64_t count = 0;
    for (const auto& event : *grid.events) {
        if (!event.result) continue;
        if (event.result->isCanceled()) {
            ++count;
            continue;
        }
        const auto pick = line.events.find(event.eventId);
        if (pick == line.events.end()) continue;
        const auto* labels = pick->second.labels();
        const auto* winning = event.result->winningOutcome();
        // A line may hold several labels for one match; it scores one point when the winning label
        // is among them.
        if (labels && winning && std::find(labels->begin(), labels->end(), winning->label) != labels->end()) ++count;
    }
    return count;
}

std::optional<TombraSportsBetSlipBetDomainModel> TombraSportsValidatedBetSlipDomainModel::bestBet() const {
    const TombraSportsBetSlipBetDomainModel* best = nullptr;
    std::int64_t bestCount = 0;
    for (const auto& line : tombraBets) {
        const auto count = correctPicksCount(line);
        // The strict comparison keeps the earlier line on a tie, and testing best first lets a
        // line with 0 correct picks be chosen.
        if (!best || count > bestCount) {
            best = &line;
            bestCount = count;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace quorva
