/*
 * Puts transactions around the favourites' data source: adding and removing each open one
 * RealmDB::write and pass its transaction down. Saving, reading and observing go straight to the
 * data source, which needs no transaction from here. Models are mapped to their stored form on the
 * way in.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsDataMapping.h"

namespace quorva {

FavoriteEventsRepository::FavoriteEventsRepository(std::shared_ptr<FavoriteEventsRealmDataSourceProtocol> realmDataSource)
    : m_realmDataSource(std::move(realmDataSource)) {}

// Looks up the one id and tests for a result, so the full list is not read.
bool FavoriteEventsRepository::isFavoriteEvent(std::int64_t eventId) {
    return m_realmDataSource->getFavoriteEvent(eventId).has_value();
}

void FavoriteEventsRepository::addFavoriteEvent(const FavoriteEventDataModel& favoriteEvent) {
    // Mapped before the write starts, which keeps the transaction down to the store step. The
    // lambda holds it by reference, so it must outlive the write.
    const auto stored = FavoriteEventsDataMapping::mapTo(favoriteEvent);
    RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->addFavoriteEvent(stored, realm); });
}

void FavoriteEventsRepository::removeFavoriteEvent(std::int64_t eventId) {
    RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->removeFavoriteEvent(eventId, realm); });
}

// The whole set goes into one transaction, so observers need not see a write per id.
void FavoriteEventsRepository::removeFavoriteEvents(const std::set<std::int64_t>& eventIds) {
    RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->removeFavoriteEvents(eventIds, realm); });
}

void FavoriteEventsRepository::removeAllFavoriteEvents() {
    RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->removeAllFavoriteEvents(realm); });
}

void FavoriteEventsRepository::saveFavoriteEvents(const std::vector<FavoriteEventDataModel>& favoriteEvents) {
    // No RealmDB::write here, because save makes its own.
    m_realmDataSource->save(favoriteEvents);
}

std::vector<FavoriteEventDataModel> FavoriteEventsRepository::getFavoriteEvents() {
    return m_realmDataSource->getFavoriteEvents();
}

std::unique_ptr<NotificationTokenProtocol> FavoriteEventsRepository::observeFavoriteEvents(
    std::function<void(bool deleted, bool inserted)> handler) {
    return m_realmDataSource->observeFavoriteEvents(std::move(handler));
}

std::unique_ptr<NotificationTokenProtocol> FavoriteEventsRepository::observeFavoriteEventsCount(
    std::function<void(std::int64_t count)> changeHandler) {
    return m_realmDataSource->observeFavoriteEventsCount(std::move(changeHandler));
}

}  // namespace quorva
