#pragma once

#include "app/Data/Source/Store/FavoriteMarketTypeRealmModel.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The market types the player starred on the match screen.
class FavoriteMarketTypeRealmDataSourceProtocol {
public:
    virtual ~FavoriteMarketTypeRealmDataSourceProtocol() = default;

    // In store order; empty without store.
    virtual std::vector<std::int64_t> getFavoriteMarketTypeIds() = 0;
    virtual void addFavoriteMarketType(const FavoriteMarketTypeRealmModel& marketType, platform::WriteTransaction& realm) = 0;
    virtual void removeFavoriteMarketType(std::int64_t id, platform::WriteTransaction& realm) = 0;
};

}  // namespace quorva
