/*
 * Turns a stored slip into the play grid's model: draw details first, then one line per bet, then
 * the total. Each bet is mapped against the same grid events together with its own choices, and
 * the bets keep the slip's order.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresentationMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TombraSportsPlayGridUIModel TombraSportsMyGridsPresentationMapping::map(const TombraSportsBetSlipDomainModel& betSlip) {
    const auto& grid = betSlip.grid;
    TombraSportsPlayGridUIModel model;
    model.gridNumber = grid.gridNumber;
    model.tombraType = grid.type.label;
    model.pactole = grid.pactole;
    model.validityDate = grid.validityDate;
    for (const auto& bet : betSlip.bets) {
        TombraSportsBetUIModel line;
        line.betId = bet.id;
        line.summary = {bet.summary.doublesCount, bet.summary.triplesCount, std::to_string(bet.summary.stake) + " €",
                        std::nullopt};
        // No dates or live scores on this screen: no clock is needed.
        line.rows = TombraSportsGridPresentationMapping::mapRows(bet.id, grid.events, bet.events,
                                                                 TombraSportsGridRowsContext::myGrids, grid.type.deeplink,
                                                                 std::nullopt, {});
        line.quickPickMode = bet.quickPickMode;
        // The line is moved since it isn't used again in this turn.
        model.bets.push_back(std::move(line));
    }
    // The total comes ready from the slip's summary and isn't added up from the stakes of the
    // lines.
    model.summary = {R::string::tombraSports::tombrasportsSummaryTotalstaketitle(), betSlip.summary.totalStake, std::nullopt};
    return model;
}

}  // namespace quorva
