#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteMarketTypeDomainModel.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The match screen's favourite market types.
class FavoriteMarketTypeUseCaseProtocol {
public:
    virtual ~FavoriteMarketTypeUseCaseProtocol() = default;
    // In store order; empty without store.
    virtual std::vector<FavoriteMarketTypeDomainModel> getFavoriteMarketTypes() = 0;
    // What the market-type header's switch calls with its type and new state.
    virtual void toggleFavoriteMarketType(std::int64_t id, bool isFavorite) = 0;
};

}  // namespace quorva
