/*
 * Converts favourite events between the stored record and the data model, with RealmUndefinable
 * standing in for a missing validity date.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"

namespace quorva {

std::optional<FavoriteEventDataModel> FavoriteEventsDataMapping::mapFrom(
    const std::optional<FavoriteEventRealmModel>& realmModel) {
    // Lets a lookup's result be passed in directly; a record that exists is always mapped.
    if (!realmModel) return std::nullopt;
    return FavoriteEventDataModel{realmModel->eventId, realmModel->sportId,
                                  RealmUndefinable<platform::Date>::definedValue(realmModel->eventValidityDate)};
}

FavoriteEventRealmModel FavoriteEventsDataMapping::mapTo(const FavoriteEventDataModel& dataModel) {
    return FavoriteEventRealmModel(dataModel.eventId, dataModel.sportId,
                                   RealmUndefinable<platform::Date>::valueOrUndefined(dataModel.eventValidityDate));
}

}  // namespace quorva
