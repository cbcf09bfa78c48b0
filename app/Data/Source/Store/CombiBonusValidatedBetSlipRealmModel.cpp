/*
 * Describes a validated boosted slip to the object store. The slip sits at the top of a chain: it
 * lists its bets, and each bet may link to a result.
 */
#include "app/Data/Source/Store/CombiBonusValidatedBetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// betList is registered with list because its elements are objects with a schema of their own,
// while the remaining fields are plain properties. The result is cached in a static and returned
// by reference.
const platform::ObjectClass& CombiBonusValidatedBetSlipRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusValidatedBetSlipRealmModel>("CombiBonusValidatedBetSlipRealmModel")
            .primaryKey("id", &CombiBonusValidatedBetSlipRealmModel::id)
            .list("betList", &CombiBonusValidatedBetSlipRealmModel::betList)
            .property("totalWinnings", &CombiBonusValidatedBetSlipRealmModel::totalWinnings)
            .property("validationDate", &CombiBonusValidatedBetSlipRealmModel::validationDate)
            .property("serviceCartUId", &CombiBonusValidatedBetSlipRealmModel::serviceCartUId)
            .property("isServiceCartValidated", &CombiBonusValidatedBetSlipRealmModel::isServiceCartValidated)
            .build();
    return objectClass;
}

}  // namespace quorva
