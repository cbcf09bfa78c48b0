#pragma once

#include "app/Data/Source/Store/FavoriteEventRealmModel.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventDataModel.h"

#include <optional>

namespace quorva {

// Between stored favourites and their data model; a missing date is stored as 1970.
struct FavoriteEventsDataMapping {
    static std::optional<FavoriteEventDataModel> mapFrom(const std::optional<FavoriteEventRealmModel>& realmModel);
    static FavoriteEventRealmModel mapTo(const FavoriteEventDataModel& dataModel);
};

}  // namespace quorva
