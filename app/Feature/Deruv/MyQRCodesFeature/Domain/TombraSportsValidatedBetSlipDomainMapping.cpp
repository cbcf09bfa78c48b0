/*
 * Converts validated slips to their stored form and back. On the way out the summaries and the
 * grid are dropped; on the way in the lines are mapped again, the total is summed from them and
 * the grid comes from the caller. A field added to the stored form has to be copied in both
 * directions, or it is lost on a round trip.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipSummaryDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

namespace quorva {

TombraSportsValidatedBetSlipDataModel TombraSportsValidatedBetSlipDomainMapping::mapToData(
    const TombraSportsValidatedBetSlipDomainModel& slip) {
    TombraSportsValidatedBetSlipDataModel data;
    data.id = slip.id;
    data.serviceCartUId = slip.serviceCartUId;
    data.numtirInterne = slip.numtirInterne;
    data.validationDate = slip.validationDate;
    data.resultedDate = slip.resultedDate;
    data.isServiceCartValidated = slip.isServiceCartValidated;
    data.bets.reserve(slip.tombraBets.size());
    // The braces fill the stored line by position, so this order has to follow the order of its
    // fields.
    for (const auto& bet : slip.tombraBets) data.bets.push_back({bet.id, bet.creationDate, bet.quickPickMode, bet.events});
    return data;
}

TombraSportsValidatedBetSlipDomainModel TombraSportsValidatedBetSlipDomainMapping::map(
    const TombraSportsValidatedBetSlipDataModel& dataModel, const TombraSportsGridDataModel& grid) {
    TombraSportsValidatedBetSlipDomainModel slip;
    // The grid is not compared with the slip's draw number: the caller must pass the matching one.
    slip.grid = TombraSportsGridDomainMapping::map(grid);
    slip.tombraBets.reserve(dataModel.bets.size());
    for (const auto& bet : dataModel.bets) slip.tombraBets.push_back(TombraSportsBetSlipBetDomainMapping::map(bet));
    // Has to come after the loop, since it sums the stakes of the lines just mapped.
    slip.summary = TombraSportsBetSlipSummaryDomainMapping::map(slip.tombraBets);
    slip.id = dataModel.id;
    slip.validationDate = dataModel.validationDate;
    slip.serviceCartUId = dataModel.serviceCartUId;
    slip.isServiceCartValidated = dataModel.isServiceCartValidated;
    slip.resultedDate = dataModel.resultedDate;
    slip.numtirInterne = dataModel.numtirInterne;
    return slip;
}

}  // namespace quorva
