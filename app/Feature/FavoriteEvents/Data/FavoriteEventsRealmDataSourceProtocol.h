#pragma once

#include "app/Data/Source/Store/FavoriteEventRealmModel.h"
#include "app/Data/Source/Store/NotificationTokenProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventDataModel.h"
#include "platform/core/Result.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The player's favourite events in the object store. Operations taking a WriteTransaction
// are steps of the caller's RealmDB::write.
class FavoriteEventsRealmDataSourceProtocol {
public:
    virtual ~FavoriteEventsRealmDataSourceProtocol() = default;

    // In store order; empty without store.
    virtual std::vector<FavoriteEventDataModel> getFavoriteEvents() = 0;
    virtual std::optional<FavoriteEventDataModel> getFavoriteEvent(std::int64_t eventId) = 0;
    virtual void addFavoriteEvent(const FavoriteEventRealmModel& favoriteEvent, platform::WriteTransaction& realm) = 0;
    // All in one write; no write for an empty list.
    virtual platform::Result<platform::Unit, platform::ObjectStoreError> save(
        const std::vector<FavoriteEventDataModel>& favoriteEvents) = 0;
    virtual void removeFavoriteEvent(std::int64_t eventId, platform::WriteTransaction& realm) = 0;
    virtual void removeFavoriteEvents(const std::set<std::int64_t>& eventIds, platform::WriteTransaction& realm) = 0;
    virtual void removeAllFavoriteEvents(platform::WriteTransaction& realm) = 0;
    // The count at once, then after each change; nullptr without store.
    virtual std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) = 0;
    // Each change after the first delivery, as RealmObjectObserving gives it; nullptr without store.
    virtual std::unique_ptr<NotificationTokenProtocol> observeFavoriteEvents(
        std::function<void(bool deleted, bool inserted)> handler) = 0;
};

}  // namespace quorva
