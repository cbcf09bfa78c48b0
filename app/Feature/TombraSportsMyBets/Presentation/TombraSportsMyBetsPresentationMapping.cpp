/*
 * Turns a validated slip into the texts and rows of the my-bets pages. The entry point copies the
 * grid's own details, then maps each line through mapBets and mapBet, which combine the rows from
 * the shared grid mapping with a count of correct picks. All functions are static and keep no
 * state; the current time comes in through the clock.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresentationMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>

namespace quorva {

TombraSportsMyBetsUIModel TombraSportsMyBetsPresentationMapping::map(const TombraSportsValidatedBetSlipDomainModel& slip,
                                                                     const Clock& clock) {
    const auto& grid = slip.grid;
    TombraSportsMyBetsUIModel model;
    model.gridNumber = grid.gridNumber;
    model.tombraType = grid.type.label;
    model.pactole = grid.pactole;
    model.deeplink = grid.type.deeplink;
    model.validityDate =
        R::string::tombraSports::tombrasportsMybetsGridvalidity(TombraSportsPlayGridUIModel::dateText(grid.validityDate));
    model.bets = mapBets(slip.tombraBets, slip, clock);
    // The first line starts out selected; a slip without lines leaves the selection at its
    // default.
    if (!slip.tombraBets.empty()) model.selectedBetId = slip.tombraBets.front().id;
    model.status = status(grid.status);
    model.tableFooter = TombraSportsMyBetsTableFooterMapping::map(grid);
    return model;
}

std::vector<TombraSportsMyBetsBetUImodel> TombraSportsMyBetsPresentationMapping::mapBets(
    const std::vector<TombraSportsBetSlipBetDomainModel>& bets, const TombraSportsValidatedBetSlipDomainModel& betSlip,
    const Clock& clock) {
    std::vector<TombraSportsMyBetsBetUImodel> mapped;
    mapped.reserve(bets.size());
    for (const auto& bet : bets) mapped.push_back(mapBet(bet, betSlip, TombraSportsGridRowsContext::myBets, clock));
    return mapped;
}

// Here `status` is the context the rows are shown in, not the grid's status. The result is filled
// by position: line id, rows, count.
TombraSportsMyBetsBetUImodel TombraSportsMyBetsPresentationMapping::mapBet(const TombraSportsBetSlipBetDomainModel& bet,
                                                                           const TombraSportsValidatedBetSlipDomainModel& betSlip,
                                                                           TombraSportsGridRowsContext status,
                                                                           const Clock& clock) {
    const auto& grid = betSlip.grid;
    // The live scores of the whole slip go to each line, so the same match shows the same score on
    // all of them.
    return {bet.id,
            TombraSportsGridPresentationMapping::mapRows(bet.id, grid.events, bet.events, status, grid.type.deeplink,
                                                         betSlip.livescores, clock),
            winnerCount(bet, grid)};
}

// Walks the grid's matches and looks up the line's pick for each. With seven entries, two right
// picks and one cancelled match give "3 / 7"; a grid without an events list gives 0 correct.
std::string TombraSportsMyBetsPresentationMapping::winnerCount(const TombraSportsBetSlipBetDomainModel& bet,
                                                               const TombraSportsGridDomainModel& grid) {
    std::int64_t correct = 0;
    for (const auto& event : grid.events.value_or(std::vector<TombraSportsEventDomainModel>{})) {
        if (!event.result) continue;
        // Tested before the winner and the line's entry are looked up, since a cancelled result
        // counts without either.
        if (event.result->isCanceled()) {
            ++correct;
            continue;
        }
        const auto* winning = event.result->winningOutcome();
        const auto entry = bet.events.find(event.eventId);
        // A result without a winning outcome, or a match the line has no entry for, adds nothing.
        if (!winning || entry == bet.events.end()) continue;
        const auto* labels = entry->second.labels();
        // A multiple pick counts once at most: "1" and "N" against a winning "N" adds one. A pick
        // that has no labels is not counted.
        if (labels && std::find(labels->begin(), labels->end(), winning->label) != labels->end()) ++correct;
    }
    return std::to_string(correct) + " / " + std::to_string(bet.events.size());
}

// There is no default case, so a compiler can warn when a new status is not handled. Resulted
// leaves the switch and shares the final return, which also serves as the fallback.
TombraSportsGridStatusUIModel TombraSportsMyBetsPresentationMapping::status(TombraSportsGridStatusDomainModel status) {
    switch (status) {
    case TombraSportsGridStatusDomainModel::open: return TombraSportsGridStatusUIModel::open;
    case TombraSportsGridStatusDomainModel::pending: return TombraSportsGridStatusUIModel::pending;
    case TombraSportsGridStatusDomainModel::canceled: return TombraSportsGridStatusUIModel::canceled;
    case TombraSportsGridStatusDomainModel::resulted: break;
    }
    return TombraSportsGridStatusUIModel::resulted;
}

}  // namespace quorva
