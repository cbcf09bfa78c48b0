/*
 * Joins the stored favourites with the current offer: it lists the favourites on offer, lists
 * their market types and brings the store in line with the offer. The two list reads come in two
 * steps: the store is read when the function is made, the offer when it is called. The returned
 * functions capture copies and the shared data source, not the use case. Failed offer reads are
 * logged and give an empty list, or leave the store as it is.
 */
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"

#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

namespace {

// One warning under the operation's own name.
void warn(const DBError& error, const char* function) {
    DLog::warning(localizedDescription(error), LogCallSite{__FILE__, function, static_cast<std::uint32_t>(__LINE__)});
}

}  // namespace

FavoriteEventsUseCase::FavoriteEventsUseCase(std::shared_ptr<FavoriteEventsRepositoryProtocol> repository,
                                             std::shared_ptr<OddsBettingOfferDataSourceProtocol> offerDataSource)
    : m_repository(std::move(repository)), m_offerDataSource(std::move(offerDataSource)) {}

std::vector<FavoriteEventDomainModel> FavoriteEventsUseCase::readFavoriteEvents() {
    std::vector<FavoriteEventDomainModel> favorites;
    for (const auto& favorite : m_repository->getFavoriteEvents()) {
        favorites.push_back({favorite.eventId, favorite.sportId, favorite.eventValidityDate});
    }
    return favorites;
}

std::set<std::int64_t> FavoriteEventsUseCase::favoriteEventIds() {
    std::set<std::int64_t> ids;
    for (const auto& favorite : m_repository->getFavoriteEvents()) ids.insert(favorite.eventId);
    return ids;
}

std::vector<EventDataModel> FavoriteEventsUseCase::getFavoriteOfferEvents() {
    auto read = favoriteOfferEventsRead()();
    // The read only reports that the choice should go; it is cleared here. A caller that runs
    // favoriteOfferEventsRead itself has to do this too.
    if (read.clearsMarketType) m_repository->setSelectedMarketTypeId(std::nullopt);
    return std::move(read.events);
}

// Reads the favourites and the chosen market type now and returns the offer read for later.
// Changes made to either in between are not seen by it.
std::function<FavoriteEventsUseCaseProtocol::OfferEvents()> FavoriteEventsUseCase::favoriteOfferEventsRead() {
    const auto favorites = readFavoriteEvents();
    // The market type filter applies only when all favourites share a sport: sports 1, 1 pass, 1,
    // 2 do not. The empty check is needed because all_of is true for an empty list.
    const bool oneSport = !favorites.empty() && std::all_of(favorites.begin(), favorites.end(), [&](const auto& f) {
        return f.sportId == favorites.front().sportId;
    });
    std::set<std::int64_t> ids;
    for (const auto& favorite : favorites) ids.insert(favorite.eventId);
    const auto marketTypeId = m_repository->selectedMarketTypeId();
    return [offer = m_offerDataSource, ids = std::move(ids), oneSport, marketTypeId]() -> OfferEvents {
        const bool hadMarketType = marketTypeId.has_value();
        // Without favourites oneSport is false, so a chosen market type is reported for clearing.
        if (ids.empty()) return {{}, hadMarketType && !oneSport};
        if (oneSport && marketTypeId) {
            auto filtered = offer->getFavoriteEvents(ids, marketTypeId);
            if (filtered.isFailure()) {
                warn(filtered.error(), "getFavoriteEvents()");
                return {};
            }
            // The choice is kept only if it still matches something. An empty result falls through
            // to the unfiltered read, so the player sees the favourites instead of an empty list.
            if (!filtered.value().empty()) return {std::move(filtered).value(), false};
        }
        auto events = offer->getFavoriteEvents(ids, std::nullopt);
        if (events.isFailure()) {
            warn(events.error(), "getFavoriteEvents()");
            return {{}, hadMarketType};
        }
        // A choice that reaches this point either matched nothing or met favourites of several
        // sports, so it is reported for clearing.
        return {std::move(events).value(), hadMarketType};
    };
}

std::unique_ptr<NotificationTokenProtocol> FavoriteEventsUseCase::observeFavoriteEventsCount(
    std::function<void(std::int64_t count)> changeHandler) {
    return m_repository->observeFavoriteEventsCount(std::move(changeHandler));
}

// Removes favourites that have left the offer and refreshes the sport and end time of the rest.
// Removal and saving are two separate writes, so observers may be told twice.
void FavoriteEventsUseCase::updateFavoriteEvents() {
    const auto favoriteIds = favoriteEventIds();
    if (favoriteIds.empty()) return;

    const auto events = m_offerDataSource->getFavoriteEvents(favoriteIds, std::nullopt);
    if (events.isFailure()) {
        warn(events.error(), "updateFavoriteEvents()");
        // Stopping here matters: treating a failed read as an empty offer would delete every
        // favourite.
        return;
    }

    // Starts with all ids and loses each one found on offer. Stored 1, 2, 3 with 1 and 3 on offer
    // leaves 2 to be removed.
    std::set<std::int64_t> goneIds = favoriteIds;
    std::vector<FavoriteEventDataModel> refreshed;
    for (const auto& event : events.value()) {
        goneIds.erase(event.eventId);
        refreshed.push_back({event.eventId, event.competition.sport.sportId, event.finTs});
    }
    if (!goneIds.empty()) m_repository->removeFavoriteEvents(goneIds);
    m_repository->saveFavoriteEvents(refreshed);
}

std::vector<MarketTypeDomainModel> FavoriteEventsUseCase::getMarketTypesForFavoriteEvents() {
    return marketTypesForFavoriteEventsRead()();
}

std::function<std::vector<MarketTypeDomainModel>()> FavoriteEventsUseCase::marketTypesForFavoriteEventsRead() {
    // The ids are read and captured here, so the later call does not touch the store.
    return [offer = m_offerDataSource, ids = favoriteEventIds()] {
        if (ids.empty()) return std::vector<MarketTypeDomainModel>{};
        const auto marketTypes = offer->getFavoriteEventsMarketTypes(ids);
        if (marketTypes.isFailure()) {
            warn(marketTypes.error(), "getMarketTypesForFavoriteEvents()");
            return std::vector<MarketTypeDomainModel>{};
        }
        std::vector<MarketTypeDomainModel> domain;
        for (const auto& type : marketTypes.value()) domain.push_back({type.id, type.type});
        return domain;
    };
}

}  // namespace quorva
