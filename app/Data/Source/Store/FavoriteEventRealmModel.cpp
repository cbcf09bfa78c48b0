/*
 * Fills a favourite event and describes it to the object store. The event number itself is the
 * primary key, so no separate id is needed.
 */
#include "app/Data/Source/Store/FavoriteEventRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// The three values are stored as given, with no range check on the numbers or the date.
FavoriteEventRealmModel::FavoriteEventRealmModel(
    std::int64_t eventId, std::int64_t sportId, platform::Date eventValidityDate) {
    this->eventId = eventId;
    this->sportId = sportId;
    this->eventValidityDate = eventValidityDate;
}

// Looking up a favourite by key means looking it up by eventId; sportId and eventValidityDate are
// ordinary properties.
const platform::ObjectClass& FavoriteEventRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<FavoriteEventRealmModel>("FavoriteEventRealmModel")
            .primaryKey("eventId", &FavoriteEventRealmModel::eventId)
            .property("sportId", &FavoriteEventRealmModel::sportId)
            .property("eventValidityDate", &FavoriteEventRealmModel::eventValidityDate)
            .build();
    return objectClass;
}

}  // namespace quorva
