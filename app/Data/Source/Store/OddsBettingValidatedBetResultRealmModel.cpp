/*
 * Describes the result of an odds-betting bet to the object store. Compared with the boosted-bet
 * result, it also has a score.
 */
#include "app/Data/Source/Store/OddsBettingValidatedBetResultRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// The schema stores the outcome as a raw integer, so changing the meaning of a code would also
// change how existing records are read.
const platform::ObjectClass& OddsBettingValidatedBetResultRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<OddsBettingValidatedBetResultRealmModel>("OddsBettingValidatedBetResultRealmModel")
            .primaryKey("id", &OddsBettingValidatedBetResultRealmModel::id)
            .property("lastUpdated", &OddsBettingValidatedBetResultRealmModel::lastUpdated)
            .property("privateOutcomeResult", &OddsBettingValidatedBetResultRealmModel::privateOutcomeResult)
            .property("score", &OddsBettingValidatedBetResultRealmModel::score)
            .build();
    return objectClass;
}

}  // namespace quorva
