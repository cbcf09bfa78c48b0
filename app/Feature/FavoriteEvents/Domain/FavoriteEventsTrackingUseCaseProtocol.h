#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepositoryProtocol.h"

#include <cstdint>
#include <memory>

namespace quorva {

// The favourites' hits that need the store or the offer, and the repository for the others.
class FavoriteEventsTrackingUseCaseProtocol {
public:
    virtual ~FavoriteEventsTrackingUseCaseProtocol() = default;
    virtual FavoriteEventsTrackingRepositoryProtocol& trackingRepository() = 0;
    // One removal hit per stored favourite still in the offer; run before the deletion.
    virtual void trackDeleteAllFavorites() = 0;
    virtual void trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) = 0;
};

}  // namespace quorva
