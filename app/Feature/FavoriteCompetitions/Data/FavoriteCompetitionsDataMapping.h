#pragma once

#include "app/Data/Source/Store/FavoriteCompetitionRealmModel.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionDataModel.h"

#include <optional>

namespace quorva {

// Between stored favourite competitions and their data model; an absent id is stored as -1.
struct FavoriteCompetitionsDataMapping {
    // None for a record whose type is not one of ours.
    static std::optional<FavoriteCompetitionDataModel> mapFrom(const FavoriteCompetitionRealmModel& realmModel);
    // A new record (fresh key, created now) of the model's type and id.
    static FavoriteCompetitionRealmModel mapTo(const FavoriteCompetitionDataModel& dataModel);
};

}  // namespace quorva
