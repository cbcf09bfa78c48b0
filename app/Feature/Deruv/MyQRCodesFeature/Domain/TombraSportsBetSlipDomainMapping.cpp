/*
 * Joins a stored pool-game slip with its draw's grid to make the shown slip. Cancelled matches are
 * marked on the slip first, then each line is mapped, and the lines are summed up last.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipSummaryDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

namespace quorva {

// The slip passed in is changed, as the cancelled marks are written into its bets, so a caller
// that must keep its slip passes a copy.
std::shared_ptr<TombraSportsBetSlipDomainModel> TombraSportsBetSlipDomainMapping::map(
    TombraSportsBetSlipDataModel& sourceObject, const TombraSportsGridDataModel& grid) {
    auto domainGrid = TombraSportsGridDomainMapping::map(grid);
    // Must run before the lines are mapped, because each line's summary is counted from its events
    // and leaves cancelled matches out.
    applyCanceledEvents(domainGrid, sourceObject);
    std::vector<TombraSportsBetSlipBetDomainModel> bets;
    bets.reserve(sourceObject.bets.size());
    for (const auto& bet : sourceObject.bets) bets.push_back(TombraSportsBetSlipBetDomainMapping::map(bet));
    // Computed before the lines are moved into the model below.
    const auto summary = TombraSportsBetSlipSummaryDomainMapping::map(bets);
    return std::make_shared<TombraSportsBetSlipDomainModel>(
        sourceObject.id(), sourceObject.validityDate(), sourceObject.serviceCartUId(), sourceObject.qrCodeImageData(),
        sourceObject.creationDate, sourceObject.numtirInterne, std::move(bets), summary, std::move(domainGrid));
}

// Returns the very slip it was given, changed in place, not a copy.
TombraSportsBetSlipDataModel& TombraSportsBetSlipDomainMapping::applyCanceledEvents(
    const TombraSportsGridDomainModel& grid, TombraSportsBetSlipDataModel& slip) {
    TombraSportsDraftDomainMapping::applyCanceledEvents(slip.bets, grid);
    return slip;
}

}  // namespace quorva
