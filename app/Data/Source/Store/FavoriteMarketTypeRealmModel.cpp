/*
 * Fills a favourite market type and describes it to the object store; the id is its key and its
 * sole field.
 */
#include "app/Data/Source/Store/FavoriteMarketTypeRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

FavoriteMarketTypeRealmModel::FavoriteMarketTypeRealmModel(std::int64_t id) {
    this->id = id;
}

// With nothing but a key in the schema, the presence of the object is the whole information.
const platform::ObjectClass& FavoriteMarketTypeRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<FavoriteMarketTypeRealmModel>("FavoriteMarketTypeRealmModel")
            .primaryKey("id", &FavoriteMarketTypeRealmModel::id)
            .build();
    return objectClass;
}

}  // namespace quorva
