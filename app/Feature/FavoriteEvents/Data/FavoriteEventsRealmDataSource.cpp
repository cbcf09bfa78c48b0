/*
 * Reads, changes and observes the favourite event records of the object store. Reads open the
 * store per call and answer as if it were empty when it cannot be opened or read. Adding and
 * removing are steps of the caller's transaction, except save(), which opens its own and returns
 * its result. The two observers return a token, or null when there is no store.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsDataMapping.h"

namespace quorva {

std::vector<FavoriteEventDataModel> FavoriteEventsRealmDataSource::getFavoriteEvents() {
    std::vector<FavoriteEventDataModel> favorites;
    auto realm = RealmDB::realm();
    if (!realm) return favorites;
    for (const auto& stored : realm->objects<FavoriteEventRealmModel>().valueOr({})) {
        if (auto mapped = FavoriteEventsDataMapping::mapFrom(stored)) favorites.push_back(*mapped);
    }
    return favorites;
}

std::optional<FavoriteEventDataModel> FavoriteEventsRealmDataSource::getFavoriteEvent(std::int64_t eventId) {
    auto realm = RealmDB::realm();
    if (!realm) return std::nullopt;
    // Both a failed lookup and a missing record become none.
    return FavoriteEventsDataMapping::mapFrom(realm->object<FavoriteEventRealmModel>(eventId).valueOr(std::nullopt));
}

void FavoriteEventsRealmDataSource::addFavoriteEvent(const FavoriteEventRealmModel& favoriteEvent,
                                                     platform::WriteTransaction& realm) {
    realm.add(favoriteEvent);
}

platform::Result<platform::Unit, platform::ObjectStoreError> FavoriteEventsRealmDataSource::save(
    const std::vector<FavoriteEventDataModel>& favoriteEvents) {
    // Nothing to store counts as success, without opening a transaction.
    if (favoriteEvents.empty()) return platform::ok();
    std::vector<FavoriteEventRealmModel> stored;
    stored.reserve(favoriteEvents.size());
    for (const auto& favorite : favoriteEvents) stored.push_back(FavoriteEventsDataMapping::mapTo(favorite));
    // One transaction for the whole list, so the favourites are stored together or not at all.
    return RealmDB::write([&](platform::WriteTransaction& realm) { realm.add(stored); });
}

void FavoriteEventsRealmDataSource::removeFavoriteEvent(std::int64_t eventId, platform::WriteTransaction& realm) {
    realm.remove<FavoriteEventRealmModel>(eventId);
}

void FavoriteEventsRealmDataSource::removeFavoriteEvents(const std::set<std::int64_t>& eventIds,
                                                         platform::WriteTransaction& realm) {
    for (std::int64_t eventId : eventIds) realm.remove<FavoriteEventRealmModel>(eventId);
}

void FavoriteEventsRealmDataSource::removeAllFavoriteEvents(platform::WriteTransaction& realm) {
    realm.removeAll<FavoriteEventRealmModel>();
}

// The handler gets the number of favourites there are, not the number that changed. A null token
// means that nothing is observed and the handler will not be called.
std::unique_ptr<NotificationTokenProtocol> FavoriteEventsRealmDataSource::observeFavoriteEventsCount(
    std::function<void(std::int64_t count)> changeHandler) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    return realm->observe<FavoriteEventRealmModel>(
        platform::Query::all(),
        [changeHandler = std::move(changeHandler)](const platform::CollectionChange<FavoriteEventRealmModel>& change) {
            // An error carries no usable count, so it is logged and the handler is left alone; the
            // caller keeps the last count it was given.
            if (change.kind == platform::CollectionChange<FavoriteEventRealmModel>::Kind::error) {
                DLOG_ERROR_MESSAGE(LogErrorDomain::technicalRealmObserving,
                                   change.error ? change.error->localizedDescription() : std::string());
                return;
            }
            changeHandler(static_cast<std::int64_t>(change.results.size()));
        });
}

std::unique_ptr<NotificationTokenProtocol> FavoriteEventsRealmDataSource::observeFavoriteEvents(
    std::function<void(bool deleted, bool inserted)> handler) {
    auto realm = RealmDB::realm();
    if (!realm) return nullptr;
    // Watches every favourite and passes each change to observeUpdates, together with the handler.
    // The handler is moved into the closure, so it does not depend on the caller's copy.
    return realm->observe<FavoriteEventRealmModel>(
        platform::Query::all(),
        [handler = std::move(handler)](const platform::CollectionChange<FavoriteEventRealmModel>& change) {
            observeUpdates(change, handler);
        });
}

}  // namespace quorva
