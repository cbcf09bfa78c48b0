#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeDataModel.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The favourite market types in the object store; each write is one transaction.
class FavoriteMarketTypeRepositoryProtocol {
public:
    virtual ~FavoriteMarketTypeRepositoryProtocol() = default;
    // In store order; empty without store.
    virtual std::vector<FavoriteMarketTypeDataModel> getFavoriteMarketTypes() = 0;
    // A type is stored at most once.
    virtual void addFavoriteMarketType(std::int64_t id) = 0;
    // Nothing happens for a type that is not stored.
    virtual void removeFavoriteMarketType(std::int64_t id) = 0;
};

}  // namespace quorva
