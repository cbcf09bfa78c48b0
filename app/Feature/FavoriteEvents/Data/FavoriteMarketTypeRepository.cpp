/*
 * Wraps the stored ids of starred market types in data models and gives each add or removal a
 * RealmDB::write of its own.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepository.h"

#include "app/Data/Source/Store/RealmDB.h"

namespace quorva {

std::vector<FavoriteMarketTypeDataModel> FavoriteMarketTypeRepository::getFavoriteMarketTypes() {
    std::vector<FavoriteMarketTypeDataModel> marketTypes;
    // Keeps the order and number of the ids; without any, the result is empty.
    for (std::int64_t id : m_realmDataSource->getFavoriteMarketTypeIds()) marketTypes.push_back({id});
    return marketTypes;
}

void FavoriteMarketTypeRepository::addFavoriteMarketType(std::int64_t id) {
    RealmDB::write([&](platform::WriteTransaction& realm) {
        // The store model is built from the id alone, inside the write.
        m_realmDataSource->addFavoriteMarketType(FavoriteMarketTypeRealmModel(id), realm);
    });
}

void FavoriteMarketTypeRepository::removeFavoriteMarketType(std::int64_t id) {
    RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->removeFavoriteMarketType(id, realm); });
}

}  // namespace quorva
