/*
 * Reports the favourites' hits that need more than their arguments. For a delete-all it joins the
 * stored ids with the offer, because the store has no names for the hits; an outcome tap is passed
 * to the odds tracking with the favourites page filled in.
 */
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"

#include <set>

namespace quorva {

FavoriteEventsTrackingUseCase::FavoriteEventsTrackingUseCase(
    std::shared_ptr<FavoriteEventsTrackingRepositoryProtocol> trackingRepository,
    std::shared_ptr<FavoriteEventsRepositoryProtocol> favoriteEventsRepository,
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> offerRepository,
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase)
    : m_trackingRepository(std::move(trackingRepository)),
      m_favoriteEventsRepository(std::move(favoriteEventsRepository)),
      m_offerRepository(std::move(offerRepository)),
      m_oddsBettingTrackingUseCase(std::move(oddsBettingTrackingUseCase)) {}

void FavoriteEventsTrackingUseCase::trackDeleteAllFavorites() {
    std::set<std::int64_t> ids;
    for (const auto& favorite : m_favoriteEventsRepository->getFavoriteEvents()) ids.insert(favorite.eventId);
    // No market type is given, so a chosen filter does not leave out favourites that are about to
    // be deleted.
    const auto events = m_offerRepository->getFavoriteEvents(ids, std::nullopt);
    // Without the offer there are no names to report, so no removal hits are sent.
    if (events.isFailure()) return;
    for (const auto& event : events.value()) {
        m_trackingRepository->trackRemoveFromFavoritesPage(
            {event.eventId, event.match, event.finTs, event.competition.sport.sportId, event.competition.sport.sport,
             event.competition.comp},
            true);
    }
}

void FavoriteEventsTrackingUseCase::trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
                                                    bool isAdded) {
    m_oddsBettingTrackingUseCase->trackOutcomeTap(eventId, marketId, pos, isAdded, OddsBettingTrackingPage::mesFavoris);
}

}  // namespace quorva
