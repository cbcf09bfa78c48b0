/*
 * Describes a grid line to the object store, with the id inherited from UuidRealmObject as its
 * key. The classes that hold such lines are included here and not in the header, since the draft
 * and slip headers already include this model's header.
 */
#include "app/Data/Source/Store/TombraSportsBetRealmModel.h"

#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Data/Source/Store/TombraSportsDraftRealmModel.h"
#include "app/Data/Source/Store/TombraSportsValidatedBetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

const platform::ObjectClass& TombraSportsBetRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<TombraSportsBetRealmModel>("TombraSportsBetRealmModel")
            .primaryKey("id", &TombraSportsBetRealmModel::id)
            .property("events", &TombraSportsBetRealmModel::events)
            .property("creationDate", &TombraSportsBetRealmModel::creationDate)
            .property("quickPickMode", &TombraSportsBetRealmModel::quickPickMode)
            .backlink<TombraSportsDraftRealmModel>("bets", "bets")
            .backlink<TombraSportsBetSlipRealmModel>("betSlips", "bets")
            .backlink<TombraSportsValidatedBetSlipRealmModel>("validatedBetSlips", "bets")
            .build();
    return objectClass;
}

}  // namespace quorva
