/*
 * Reads, changes and observes the stored favourite events. The add and remove steps work inside a
 * WriteTransaction handed in by the caller, so several can share one write, while the reads, save
 * and the observers take none. Observing builds on RealmObjectObserving, and the caller owns the
 * token it gets back.
 */
#pragma once

#include "app/Data/Source/Store/RealmObjectObserving.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSourceProtocol.h"

namespace quorva {

class FavoriteEventsRealmDataSource final : public FavoriteEventsRealmDataSourceProtocol, public RealmObjectObserving {
public:
    std::vector<FavoriteEventDataModel> getFavoriteEvents() override;
    std::optional<FavoriteEventDataModel> getFavoriteEvent(std::int64_t eventId) override;
    void addFavoriteEvent(const FavoriteEventRealmModel& favoriteEvent, platform::WriteTransaction& realm) override;
    // Takes no transaction, so it is called outside a caller's RealmDB::write, unlike the add and
    // remove steps.
    platform::Result<platform::Unit, platform::ObjectStoreError> save(
        const std::vector<FavoriteEventDataModel>& favoriteEvents) override;
    void removeFavoriteEvent(std::int64_t eventId, platform::WriteTransaction& realm) override;
    void removeFavoriteEvents(const std::set<std::int64_t>& eventIds, platform::WriteTransaction& realm) override;
    void removeAllFavoriteEvents(platform::WriteTransaction& realm) override;
    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEventsCount(
        std::function<void(std::int64_t count)> changeHandler) override;
    std::unique_ptr<NotificationTokenProtocol> observeFavoriteEvents(
        std::function<void(bool deleted, bool inserted)> handler) override;
};

}  // namespace quorva
