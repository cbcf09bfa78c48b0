/*
 * Holds no state: reading opens the store on each call, while adding and removing rely on the
 * transaction that FavoriteMarketTypeRepository passes in.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRealmDataSourceProtocol.h"

namespace quorva {

class FavoriteMarketTypeRealmDataSource final : public FavoriteMarketTypeRealmDataSourceProtocol {
public:
    std::vector<std::int64_t> getFavoriteMarketTypeIds() override;
    void addFavoriteMarketType(const FavoriteMarketTypeRealmModel& marketType, platform::WriteTransaction& realm) override;
    void removeFavoriteMarketType(std::int64_t id, platform::WriteTransaction& realm) override;
};

}  // namespace quorva
