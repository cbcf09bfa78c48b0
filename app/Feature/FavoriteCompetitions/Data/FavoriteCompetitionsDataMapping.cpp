/*
 * Converts favourite competitions between the stored record and the data model, with the type as
 * its raw number and RealmUndefinable translating an absent id both ways.
 */
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsDataMapping.h"

#include "app/Data/Source/Store/RealmUndefinable.h"

namespace quorva {

std::optional<FavoriteCompetitionDataModel> FavoriteCompetitionsDataMapping::mapFrom(
    const FavoriteCompetitionRealmModel& realmModel) {
    FavoriteCompetitionType type;
    // A switch and not a cast: a stored 2, say, would cast to a value without an enumerator, while
    // here it ends in the default and the record is dropped.
    switch (realmModel.type) {
        case static_cast<std::int64_t>(FavoriteCompetitionType::actual): type = FavoriteCompetitionType::actual; break;
        case static_cast<std::int64_t>(FavoriteCompetitionType::topFoot): type = FavoriteCompetitionType::topFoot; break;
        default: return std::nullopt;
    }
    return FavoriteCompetitionDataModel{type, RealmUndefinable<std::int64_t>::definedValue(realmModel.compId),
                                        realmModel.creationDate};
}

FavoriteCompetitionRealmModel FavoriteCompetitionsDataMapping::mapTo(const FavoriteCompetitionDataModel& dataModel) {
    return FavoriteCompetitionRealmModel(static_cast<std::int64_t>(dataModel.type),
                                         RealmUndefinable<std::int64_t>::valueOrUndefined(dataModel.compId));
}

}  // namespace quorva
