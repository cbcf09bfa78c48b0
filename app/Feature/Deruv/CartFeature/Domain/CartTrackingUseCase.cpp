/*
 * Passes the cart's tracking events on to one of two collaborators: the cart's own tracking
 * repository, or the odds-betting tracking for a removed selection. It keeps no state between
 * calls, so the events can come in any order.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"

namespace quorva {

CartTrackingUseCase::CartTrackingUseCase(std::shared_ptr<CartTrackingRepositoryProtocol> trackingRepository,
                                         std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase)
    : m_trackingRepository(std::move(trackingRepository)),
      m_oddsBettingTrackingUseCase(std::move(oddsBettingTrackingUseCase)) {}

void CartTrackingUseCase::trackPage() { m_trackingRepository->trackPage(); }

void CartTrackingUseCase::trackCartError(const std::string& message) { m_trackingRepository->trackCartError(message); }

void CartTrackingUseCase::trackStakeKey(std::optional<BetInputKeyType> key) {
    if (key) m_trackingRepository->trackStakeKey(*key);
}

void CartTrackingUseCase::trackRemoveFromCart(std::int64_t eventId) {
    // The removal hit needs the event's details, not just its id. When the lookup finds none, the
    // removal goes unreported and the caller is not told.
    const auto event = m_oddsBettingTrackingUseCase->getInfosForEvent(eventId);
    if (!event) return;
    m_oddsBettingTrackingUseCase->trackRemoveFromCart(*event, OddsBettingTrackingPage::cartTrashPanier, std::nullopt);
}

void CartTrackingUseCase::trackClick(const std::string& section, const std::string& name) {
    m_trackingRepository->trackClick(section, name);
}

}  // namespace quorva
