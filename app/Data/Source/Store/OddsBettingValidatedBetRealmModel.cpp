/*
 * Describes a validated odds-betting bet to the object store. The bet carries its own event,
 * market, sport and competition data as plain properties, and links only to its result. It
 * therefore does not depend on the cart snapshots, which may be deleted once no cart bet refers to
 * them.
 */
#include "app/Data/Source/Store/OddsBettingValidatedBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// The key is the inherited id. marketId and eventId are ordinary properties, so the same selection
// can appear in several validated slips as separate objects.
const platform::ObjectClass& OddsBettingValidatedBetRealmModel::objectClass() {
    // Each entry pairs a stored name with a member. The two are independent, so renaming a member
    // leaves the stored name as it was, while changing the quoted text changes the schema.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<OddsBettingValidatedBetRealmModel>("OddsBettingValidatedBetRealmModel")
            .primaryKey("id", &OddsBettingValidatedBetRealmModel::id)
            .property("marketId", &OddsBettingValidatedBetRealmModel::marketId)
            .property("eventId", &OddsBettingValidatedBetRealmModel::eventId)
            .property("eventName", &OddsBettingValidatedBetRealmModel::eventName)
            .property("indexList", &OddsBettingValidatedBetRealmModel::indexList)
            .property("marketLabel", &OddsBettingValidatedBetRealmModel::marketLabel)
            .property("marketType", &OddsBettingValidatedBetRealmModel::marketType)
            .property("odds", &OddsBettingValidatedBetRealmModel::odds)
            .property("selectedOutcome", &OddsBettingValidatedBetRealmModel::selectedOutcome)
            .property("outcomePos", &OddsBettingValidatedBetRealmModel::outcomePos)
            .property("stake", &OddsBettingValidatedBetRealmModel::stake)
            .property("winnings", &OddsBettingValidatedBetRealmModel::winnings)
            .property("startTs", &OddsBettingValidatedBetRealmModel::startTs)
            .property("finTs", &OddsBettingValidatedBetRealmModel::finTs)
            .link("result", &OddsBettingValidatedBetRealmModel::result)
            .property("sportId", &OddsBettingValidatedBetRealmModel::sportId)
            .property("sportName", &OddsBettingValidatedBetRealmModel::sportName)
            .property("compId", &OddsBettingValidatedBetRealmModel::compId)
            .property("compName", &OddsBettingValidatedBetRealmModel::compName)
            .property("compFlag", &OddsBettingValidatedBetRealmModel::compFlag)
            .property("statId", &OddsBettingValidatedBetRealmModel::statId)
            .property("isBoostEnabled", &OddsBettingValidatedBetRealmModel::isBoostEnabled)
            .build();
    // Callers share this one instance, so it is handed out as const.
    return objectClass;
}

}  // namespace quorva
