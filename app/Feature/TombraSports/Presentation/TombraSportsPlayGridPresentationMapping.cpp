/*
 * Turns a stored draft into the record the play grid draws: the grid's own fields, one entry per
 * line with its summary, rows and buttons, then the totals over all started grids. It only reads
 * the draft and keeps no state, so the same draft gives the same record. The selected line is the
 * stored one, and the presenter may replace it afterwards.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresentationMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Utils/Resources/R.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

// Over the limit the amount is left out whatever the stake: 12 with true gives the dashes, not 12.
std::string TombraSportsPlayGridPresentationMapping::stakeText(std::int64_t stake, bool isStakeLimitExceeded) {
    return isStakeLimitExceeded ? "-- €" : std::to_string(stake) + " €";
}

TombraSportsPlayGridUIModel TombraSportsPlayGridPresentationMapping::map(const TombraSportsDraftDomainModel& draft) {
    const TombraSportsGridDomainModel& grid = draft.grid;
    TombraSportsPlayGridUIModel model;
    model.gridNumber = grid.gridNumber;
    model.tombraType = grid.type.label;
    model.pactole = grid.pactole;
    model.validityDate = grid.validityDate;
    model.selectedBetId = draft.selectedBetId;
    // Depends on the grid alone, so the two buttons that use it are the same on each line.
    const bool allQuickPicks = grid.pariTypeId == ZNTWidgetCommon::AppConstants::poolQuickPickPariTypeId;
    for (const TombraSportsDraftBetDomainModel& bet : draft.bets) {
        TombraSportsBetUIModel line;
        line.betId = bet.id;
        line.quickPickMode = bet.quickPickMode;
        const auto& summary = bet.summary;
        line.summary = {summary.doublesCount, summary.triplesCount, stakeText(summary.stake, summary.isStakeLimitExceeded),
                        TombraSportsBetSummaryDraftInformations{summary.isStakeLimitExceeded, summary.isValid,
                                                                summary.isStarted}};
        // The play grid never shows dates or live scores: no clock is needed.
        line.rows = TombraSportsGridPresentationMapping::mapRows(bet.id, grid.events, bet.events,
                                                                 TombraSportsGridRowsContext::noStatus, grid.type.deeplink,
                                                                 std::nullopt, {});
        // The values go in by position. The first turns false once the draft holds kMaxBets lines,
        // on all its lines alike; the third is true when the line has a current weight; the last
        // two follow the grid's type.
        line.buttons = TombraSportsBetButtonsUIModel{draft.bets.size() != TombraSportsDraftDomainModel::kMaxBets, true,
                                                     line.currentWeight().has_value(), allQuickPicks, allQuickPicks};
        // The line is moved away here, so anything that reads it must come before.
        model.bets.push_back(std::move(line));
    }
    const auto& totals = draft.summary;
    const std::string validationTitle = R::string::tombraSports::tombrasportsValidate(totals.startedGridsCount);
    // With 0 or 1 started grid the plain title is used; from 2 on, the title names the count.
    model.summary.totalStakeTitle = totals.startedGridsCount < 2
                                        ? R::string::tombraSports::tombrasportsSummaryTotalstaketitle()
                                        : R::string::tombraSports::tombrasportsSummaryTotalstaketitleandgrid(totals.startedGridsCount);
    model.summary.totalStake = totals.totalStake;
    model.summary.draftInformations =
        TombraSportsSummaryDraftInformations{totals.isDraftValid, totals.startedGridsCount, validationTitle};
    return model;
}

}  // namespace quorva
