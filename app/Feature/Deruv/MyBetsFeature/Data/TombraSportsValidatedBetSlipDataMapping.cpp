/*
 * Converts a validated pool-game slip between its stored form and its data model, field by field
 * in both directions. Each line goes through TombraSportsDraftBetDataMapping and keeps its
 * position in the list.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataMapping.h"

#include "app/Feature/TombraSports/Data/TombraSportsDraftBetDataMapping.h"

namespace quorva {

TombraSportsValidatedBetSlipDataModel TombraSportsValidatedBetSlipDataMapping::mapToDataModel(
    const TombraSportsValidatedBetSlipRealmModel& realmModel) {
    TombraSportsValidatedBetSlipDataModel slip;
    slip.id = realmModel.id;
    slip.serviceCartUId = realmModel.serviceCartUId;
    slip.numtirInterne = realmModel.numtirInterne;
    slip.bets.reserve(realmModel.bets.size());
    for (const auto& line : realmModel.bets) slip.bets.push_back(TombraSportsDraftBetDataMapping::map(line));
    slip.validationDate = realmModel.validationDate;
    slip.resultedDate = realmModel.resultedDate;
    slip.isServiceCartValidated = realmModel.isServiceCartValidated;
    return slip;
}

TombraSportsValidatedBetSlipRealmModel TombraSportsValidatedBetSlipDataMapping::mapToRealmModel(
    const TombraSportsValidatedBetSlipDataModel& slip) {
    std::vector<TombraSportsBetRealmModel> lines;
    lines.reserve(slip.bets.size());
    for (const auto& line : slip.bets) lines.push_back(TombraSportsDraftBetDataMapping::mapToRealm(line));
    // The constructor takes its arguments in another order than the fields are copied above:
    // numtirInterne comes second and serviceCartUId follows the lines. The id and serviceCartUId
    // are both strings in the data model, so check the order when changing this call.
    return TombraSportsValidatedBetSlipRealmModel(slip.id, slip.numtirInterne, std::move(lines), slip.serviceCartUId,
                                                  slip.validationDate, slip.resultedDate, slip.isServiceCartValidated);
}

}  // namespace quorva
