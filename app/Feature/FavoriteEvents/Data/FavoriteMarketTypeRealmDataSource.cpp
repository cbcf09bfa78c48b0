/*
 * Reads the starred market types as bare ids, and adds or removes one inside the caller's
 * transaction.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRealmDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"

namespace quorva {

std::vector<std::int64_t> FavoriteMarketTypeRealmDataSource::getFavoriteMarketTypeIds() {
    std::vector<std::int64_t> ids;
    auto realm = RealmDB::realm();
    // Without a store the list is empty, the same answer as for no starred types.
    if (!realm) return ids;
    // A failed read also counts as no objects, so callers cannot tell it from an empty store.
    for (const auto& stored : realm->objects<FavoriteMarketTypeRealmModel>().valueOr({})) ids.push_back(stored.id);
    return ids;
}

void FavoriteMarketTypeRealmDataSource::addFavoriteMarketType(const FavoriteMarketTypeRealmModel& marketType,
                                                              platform::WriteTransaction& realm) {
    realm.add(marketType);
}

void FavoriteMarketTypeRealmDataSource::removeFavoriteMarketType(std::int64_t id, platform::WriteTransaction& realm) {
    realm.remove<FavoriteMarketTypeRealmModel>(id);
}

}  // namespace quorva
