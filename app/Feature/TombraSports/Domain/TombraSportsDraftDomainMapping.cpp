/*
 * Builds the domain draft from the stored one, and a bet slip from that draft. The grid is mapped
 * first because cancellation is read from the mapped event statuses. Cancelled entries are then
 * set in a copy of the lines, each line is summarised, and the totals are taken from those
 * summaries. The slip step judges nothing itself: it relies on the validity flags already in the
 * draft.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainMapping.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftSummaryDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"
#include "platform/core/Uuid.h"

namespace quorva {

void TombraSportsDraftDomainMapping::applyCanceledEvents(std::vector<TombraSportsBetDataModel>& bets,
                                                         const TombraSportsGridDomainModel& grid) {
    if (!grid.events) return;
    std::vector<std::int64_t> canceled;
    for (const auto& event : *grid.events) {
        if (event.status == TombraSportsEventStatusDomainModel::canceled) canceled.push_back(event.eventId);
    }
    for (auto& bet : bets) {
        // Overwrites an existing pick as well as adding a missing entry, so a double on a
        // cancelled match stops doubling the stake.
        for (const auto eventId : canceled) bet.events.insert_or_assign(eventId, TombraSportsEventBet::canceled());
    }
}

TombraSportsDraftDataModel TombraSportsDraftDomainMapping::applyCanceledEvents(TombraSportsDraftDataModel draft,
                                                                               const TombraSportsGridDomainModel& grid) {
    // The draft was taken by value, so the caller's own lines stay as they were.
    applyCanceledEvents(draft.bets, grid);
    return draft;
}

TombraSportsDraftDomainModel TombraSportsDraftDomainMapping::map(const TombraSportsDraftDataModel& sourceObject,
                                                                 const TombraSportsGridDataModel& grid) {
    TombraSportsDraftDomainModel draft;
    draft.grid = TombraSportsGridDomainMapping::map(grid);
    // Marking has to come before the lines are mapped: a cancelled entry counts towards a complete
    // line and no longer multiplies its stake.
    const auto marked = applyCanceledEvents(sourceObject, draft.grid);
    draft.bets.reserve(marked.bets.size());
    for (const auto& bet : marked.bets) draft.bets.push_back(TombraSportsDraftBetDomainMapping::map(bet, grid));
    draft.summary = TombraSportsDraftSummaryDomainMapping::map(draft.bets);
    draft.selectedBetId = marked.selectedBetId;
    return draft;
}

TombraSportsNewBetSlipDataModel TombraSportsDraftDomainMapping::mapToBetSlip(const TombraSportsDraftDomainModel& draft,
                                                                             platform::Date now) {
    std::vector<TombraSportsBetDataModel> bets;
    for (const auto& bet : draft.bets) {
        // Lines that are not valid are left out silently, so the slip may hold fewer lines than
        // the draft, or none.
        if (!bet.summary.isValid) continue;
        bets.push_back(TombraSportsBetDataModel{bet.id, bet.creationDate, bet.quickPickMode, bet.events});
    }
    return TombraSportsNewBetSlipDataModel{platform::makeUuidString(), draft.grid.validityDate, now,
                                           draft.grid.numtirInterne, std::move(bets)};
}

}  // namespace quorva
