/*
 * Reads and changes the favourite competition records of the object store. Each read opens the
 * store itself and turns a missing store or a failed query into an empty answer, so callers cannot
 * tell failure from no favourites. Changes go through the caller's transaction and are committed
 * with it.
 */
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsDataMapping.h"

namespace quorva {

std::vector<FavoriteCompetitionDataModel> FavoriteCompetitionsRealmDataSource::getFavoriteCompetitions() {
    std::vector<FavoriteCompetitionDataModel> competitions;
    auto realm = RealmDB::realm();
    if (!realm) return competitions;
    for (const auto& stored : realm->objects<FavoriteCompetitionRealmModel>().valueOr({})) {
        if (auto mapped = FavoriteCompetitionsDataMapping::mapFrom(stored)) competitions.push_back(*mapped);
    }
    return competitions;
}

bool FavoriteCompetitionsRealmDataSource::isFavoriteCompetition(std::int64_t compId) {
    auto realm = RealmDB::realm();
    if (!realm) return false;
    // Counted in the store without mapping the records, so their type is not looked at.
    return realm->count<FavoriteCompetitionRealmModel>(platform::Query::where(platform::Predicate::equal("compId", compId)))
               .valueOr(0) > 0;
}

void FavoriteCompetitionsRealmDataSource::saveFavoriteCompetition(const FavoriteCompetitionRealmModel& competition,
                                                                  platform::WriteTransaction& realm) {
    realm.add(competition);
}

void FavoriteCompetitionsRealmDataSource::removeFavoriteCompetitions(FavoriteCompetitionType type,
                                                                     std::optional<std::int64_t> compId,
                                                                     platform::WriteTransaction& realm) {
    auto predicate = platform::Predicate::equal("type", static_cast<std::int64_t>(type));
    // The id only narrows the type: actual with id 12 matches type 0 and compId 12, while topFoot
    // without an id matches every record of type 1.
    if (compId) predicate = predicate && platform::Predicate::equal("compId", *compId);
    realm.removeAll<FavoriteCompetitionRealmModel>(platform::Query::where(predicate));
}

}  // namespace quorva
