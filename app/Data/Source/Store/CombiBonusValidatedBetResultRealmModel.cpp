/*
 * Describes the result of a validated boosted bet to the object store, under its own id, so that a
 * bet can link to it through its "result" field.
 */
#include "app/Data/Source/Store/CombiBonusValidatedBetResultRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Built once on the first call and shared afterwards; a new field must be added to this chain as
// well, or the schema will not include it.
const platform::ObjectClass& CombiBonusValidatedBetResultRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusValidatedBetResultRealmModel>("CombiBonusValidatedBetResultRealmModel")
            .primaryKey("id", &CombiBonusValidatedBetResultRealmModel::id)
            .property("lastUpdated", &CombiBonusValidatedBetResultRealmModel::lastUpdated)
            .property("privateOutcomeResult", &CombiBonusValidatedBetResultRealmModel::privateOutcomeResult)
            .build();
    return objectClass;
}

}  // namespace quorva
