#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Utils/Logging/DLog.h"

#include <set>

namespace quorva {

namespace {

std::string localizedDescription(const DBError& error) {
    switch (error.kind) {
        case DBError::Kind::query: return "query(message: \"" + error.message + "\")";
        case DBError::Kind::access: return "access";
        case DBError::Kind::elementNotFound: return "elementNotFound";
    }
    return "unknown";
}

}  // namespace

FavoriteEventsUseCase::FavoriteEventsUseCase(std::shared_ptr<FavoriteEventsRealmDataSourceProtocol> realmDataSource,
                                             std::shared_ptr<OddsBettingOfferDataSourceProtocol> offerDataSource)
    : m_realmDataSource(std::move(realmDataSource)), m_offerDataSource(std::move(offerDataSource)) {}

void FavoriteEventsUseCase::updateFavoriteEvents() {
    std::set<std::int64_t> favoriteIds;
    for (const auto& favorite : m_realmDataSource->getFavoriteEvents()) favoriteIds.insert(favorite.eventId);
    if (favoriteIds.empty()) return;

    const auto events = m_offerDataSource->getFavoriteEvents(favoriteIds, std::nullopt);
    if (events.isFailure()) {
        DLOG_WARNING(localizedDescription(events.error()));
        return;
    }

    std::set<std::int64_t> goneIds = favoriteIds;
    std::vector<FavoriteEventDataModel> refreshed;
    for (const auto& event : events.value()) {
        goneIds.erase(event.eventId);
        refreshed.push_back({event.eventId, event.competition.sport.sportId, event.finTs});
    }
    if (!goneIds.empty()) {
        RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->removeFavoriteEvents(goneIds, realm); });
    }
    if (!refreshed.empty()) m_realmDataSource->save(refreshed);
}

}  // namespace quorva
