#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCase.h"

#include <algorithm>

namespace quorva {

void MatchTrackingUseCase::trackMatchPage(const EventDomainModel& event, std::int64_t favoriteMarketTypeCount) {
    m_trackingRepository->trackMatchPage(event.competition.sport.sport, event.competition.comp, event.match,
                                         favoriteMarketTypeCount);
}

void MatchTrackingUseCase::trackOutcomeSelection(std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
                                                 bool isAdded) {
    std::optional<OddsBettingTrackingChapter> chapter;
    if (const auto event = m_oddsBettingTrackingUseCase->getInfosForEvent(eventId)) {
        const auto market = std::find_if(event->markets.begin(), event->markets.end(),
                                         [marketId](const auto& m) { return m.marketId == marketId; });
        if (market != event->markets.end()) {
            const auto favorites = m_favoriteMarketTypeUseCase->getFavoriteMarketTypes();
            const auto typeId = market->pariTypeId;
            if (std::any_of(favorites.begin(), favorites.end(), [typeId](const auto& f) { return f.id == typeId; })) {
                chapter = OddsBettingTrackingChapter::marketFavoris;
            }
        }
    }
    m_oddsBettingTrackingUseCase->trackOutcomeTap(eventId, marketId, pos, isAdded, OddsBettingTrackingPage::pageMatch,
                                                  chapter);
}

}  // namespace quorva
