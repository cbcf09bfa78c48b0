/*
 * Describes a validated boosted bet to the object store. The bet keeps its own copy of the sport,
 * competition and market texts, and its one link goes to a result object. It therefore stays
 * readable after the cart-side combination with the same marketBonusId has been deleted.
 */
#include "app/Data/Source/Store/CombiBonusValidatedBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Returns the one shared schema, built on the first call. The key id is not declared in this
// struct but inherited from UuidRealmObject, and marketBonusId is an ordinary property, so several
// bets may carry the same one.
const platform::ObjectClass& CombiBonusValidatedBetRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusValidatedBetRealmModel>("CombiBonusValidatedBetRealmModel")
            .primaryKey("id", &CombiBonusValidatedBetRealmModel::id)
            .property("outcomes", &CombiBonusValidatedBetRealmModel::outcomes)
            .link("result", &CombiBonusValidatedBetRealmModel::result)
            .property("stake", &CombiBonusValidatedBetRealmModel::stake)
            .property("winnings", &CombiBonusValidatedBetRealmModel::winnings)
            .property("odds", &CombiBonusValidatedBetRealmModel::odds)
            .property("sport", &CombiBonusValidatedBetRealmModel::sport)
            .property("comp", &CombiBonusValidatedBetRealmModel::comp)
            .property("indexList", &CombiBonusValidatedBetRealmModel::indexList)
            .property("marketBonusId", &CombiBonusValidatedBetRealmModel::marketBonusId)
            .property("marketTypeId", &CombiBonusValidatedBetRealmModel::marketTypeId)
            .property("marketTypeLabel", &CombiBonusValidatedBetRealmModel::marketTypeLabel)
            .property("finTs", &CombiBonusValidatedBetRealmModel::finTs)
            .property("bonusPer", &CombiBonusValidatedBetRealmModel::bonusPer)
            .build();
    return objectClass;
}

}  // namespace quorva
