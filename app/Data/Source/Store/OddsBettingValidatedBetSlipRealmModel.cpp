/*
 * Describes a validated odds-betting slip to the object store. One schema serves the single,
 * combined and multiple kinds: privateType tells them apart, and the fields of every kind are
 * present in each slip. Bets hang below the slip through betList, and results below the bets.
 */
#include "app/Data/Source/Store/OddsBettingValidatedBetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Nothing here ties the combined or multiple fields to privateType, so code that reads a slip
// should check the type before it uses them.
const platform::ObjectClass& OddsBettingValidatedBetSlipRealmModel::objectClass() {
    // Registers the totals and boost values as plain properties. They are stored as given and not
    // recalculated from betList, so a change to the bets needs matching totals.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<OddsBettingValidatedBetSlipRealmModel>("OddsBettingValidatedBetSlipRealmModel")
            .primaryKey("id", &OddsBettingValidatedBetSlipRealmModel::id)
            .property("privateType", &OddsBettingValidatedBetSlipRealmModel::privateType)
            .list("betList", &OddsBettingValidatedBetSlipRealmModel::betList)
            .property("totalWinnings", &OddsBettingValidatedBetSlipRealmModel::totalWinnings)
            .property("combinedStake", &OddsBettingValidatedBetSlipRealmModel::combinedStake)
            .property("combinedTotalOdds", &OddsBettingValidatedBetSlipRealmModel::combinedTotalOdds)
            .property("multipleStake", &OddsBettingValidatedBetSlipRealmModel::multipleStake)
            .property("multipleType", &OddsBettingValidatedBetSlipRealmModel::multipleType)
            .property("multipleTotalStake", &OddsBettingValidatedBetSlipRealmModel::multipleTotalStake)
            .property("validationDate", &OddsBettingValidatedBetSlipRealmModel::validationDate)
            .property("serviceCartUId", &OddsBettingValidatedBetSlipRealmModel::serviceCartUId)
            .property("isServiceCartValidated", &OddsBettingValidatedBetSlipRealmModel::isServiceCartValidated)
            .property("isCombiBoosted", &OddsBettingValidatedBetSlipRealmModel::isCombiBoosted)
            .property("combinedBoostPercentage", &OddsBettingValidatedBetSlipRealmModel::combinedBoostPercentage)
            .property("combinedBoostAdditionalWinnings", &OddsBettingValidatedBetSlipRealmModel::combinedBoostAdditionalWinnings)
            .property("combinedBoostGridId", &OddsBettingValidatedBetSlipRealmModel::combinedBoostGridId)
            .build();
    return objectClass;
}

}  // namespace quorva
