/*
 * Sends the open bets' outcome taps to the shared offer tracking, marked with the `parisOuverts`
 * page, and turns three button taps into click hits with fixed chapters and names.
 */
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"

namespace quorva {

void OpenBetsTrackingUseCase::trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t outcomePosition,
                                           bool isAdded) {
    m_offerTrackingUseCase->trackOutcomeTap(eventId, marketId, outcomePosition, isAdded,
                                            OddsBettingTrackingPage::parisOuverts);
}

void OpenBetsTrackingUseCase::trackCompetitionsButton() {
    m_repository->trackClick({"paris_ouverts", "filtre_compet"}, "ouverture_filtre_compet");
}

void OpenBetsTrackingUseCase::trackResetButton() {
    m_repository->trackClick({"paris_ouverts", "filtre_compet"}, "reinitialiser_filtres");
}

// Here `paris_ouverts` is the click name, not the first chapter as in the two competition filter
// hits.
void OpenBetsTrackingUseCase::trackFavoritesButton() {
    m_repository->trackClick({"ouverture_mes_favoris"}, "paris_ouverts");
}

}  // namespace quorva
