#pragma once

#include "app/Data/Source/Store/NotificationTokenProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventDataModel.h"
#include "app/Feature/SplashScreen/Domain/FavoriteMarketTypeSelectionProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The player's favourite events, kept only in the object store. Each write is one transaction.
class FavoriteEventsRepositoryProtocol : public FavoriteMarketTypeSelectionProtocol {
public:
    virtual ~FavoriteEventsRepositoryProtocol() = default;

    // False also without store.
    virtual bool isFavoriteEvent(std::int64_t eventId) = 0;
    // Stores the favourite, or gives a stored one the new sport and date.
    virtual void addFavoriteEvent(const FavoriteEventDataModel& favoriteEvent) = 0;
    // Nothing happens for an id that is not stored.
    virtual void removeFavoriteEvent(std::int64_t eventId) = 0;
    virtual void removeFavoriteEvents(const std::set<std::int64_t>& eventIds) = 0;
    virtual void removeAllFavoriteEvents() = 0;
    // Stores them all in one write (upsert); no write for an empty list.
    virtual void saveFavoriteEvents(const std::vector<FavoriteEventDataModel>& favoriteEvents) = 0;
    // In store order; empty without store.
    virtual std::vector<FavoriteEventDataModel> getFavoriteEvents() = 0;
    // After each change (not at once): (some were deleted, some were inserted). Nullptr without store.
    virtual std::unique_ptr<NotificationTokenProtocol> observeFavoriteEvents(
        std::function<void(bool deleted, bool inserted)> handler) = 0;
    // The number of favourites at once, then after each change. Nullptr without store.
    virtual std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) = 0;

    // The market-type choice (selectedMarketTypeId) is memory only, so it lasts as long as
    // the process's one repository.
};

}  // namespace quorva
