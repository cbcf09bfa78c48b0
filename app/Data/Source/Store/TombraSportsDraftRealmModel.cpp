/*
 * Describes the grid being filled to the object store, keyed by numtirInterne, so each number has
 * at most one stored draft.
 */
#include "app/Data/Source/Store/TombraSportsDraftRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

const platform::ObjectClass& TombraSportsDraftRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<TombraSportsDraftRealmModel>("TombraSportsDraftRealmModel")
            .primaryKey("numtirInterne", &TombraSportsDraftRealmModel::numtirInterne)
            .list("bets", &TombraSportsDraftRealmModel::bets)
            .property("selectedBetId", &TombraSportsDraftRealmModel::selectedBetId)
            .property("expirationDate", &TombraSportsDraftRealmModel::expirationDate)
            .build();
    return objectClass;
}

}  // namespace quorva
