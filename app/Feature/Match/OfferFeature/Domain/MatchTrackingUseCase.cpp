/*
 * Prepares tracking data for the match page: it picks the names out of an event for the page hit,
 * and finds the favourite chapter for an outcome tap before handing it on.
 */
#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCase.h"

#include <algorithm>

namespace quorva {

void MatchTrackingUseCase::trackMatchPage(const EventDomainModel& event, std::int64_t favoriteMarketTypeCount) {
    m_trackingRepository->trackMatchPage(event.competition.sport.sport, event.competition.comp, event.match,
                                         favoriteMarketTypeCount);
}

void MatchTrackingUseCase::trackOutcomeSelection(std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
                                                 bool isAdded) {
    // The market as the offer has it now; a failed read is logged by the repository and only
    // empties the chapter.
    std::optional<OddsBettingTrackingChapter> chapter;
    const auto markets = m_cartRepository->markets({marketId});
    // The tap is tracked in any case; only the chapter depends on this lookup. With favourite
    // types 3 and 7, a market of type 7 gets marketFavoris, while one of type 5 leaves the chapter
    // empty.
    if (!markets.empty()) {
        const auto typeId = markets.front().pariTypeRef;
        const auto favorites = m_favoriteMarketTypeRepository->getFavoriteMarketTypes();
        if (std::any_of(favorites.begin(), favorites.end(), [typeId](const auto& f) { return f.id == typeId; })) {
            chapter = OddsBettingTrackingChapter::marketFavoris;
        }
    }
    m_oddsBettingTrackingUseCase->trackOutcomeTap(eventId, marketId, pos, isAdded, OddsBettingTrackingPage::pageMatch,
                                                  chapter);
}

}  // namespace quorva
