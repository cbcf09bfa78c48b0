/*
 * Fills a favourite competition and describes it to the object store, keyed by the inherited id
 * and not by the competition number.
 */
#include "app/Data/Source/Store/FavoriteCompetitionRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Neither id nor creationDate is a parameter. The date comes from its default initialiser in the
// header, which runs before this body.
FavoriteCompetitionRealmModel::FavoriteCompetitionRealmModel(std::int64_t type, std::int64_t compId) {
    this->type = type;
    this->compId = compId;
}

// creationDate is registered like the other fields, so the moment of creation is stored with the
// favourite.
const platform::ObjectClass& FavoriteCompetitionRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<FavoriteCompetitionRealmModel>("FavoriteCompetitionRealmModel")
            .primaryKey("id", &FavoriteCompetitionRealmModel::id)
            .property("type", &FavoriteCompetitionRealmModel::type)
            .property("compId", &FavoriteCompetitionRealmModel::compId)
            .property("creationDate", &FavoriteCompetitionRealmModel::creationDate)
            .build();
    return objectClass;
}

}  // namespace quorva
