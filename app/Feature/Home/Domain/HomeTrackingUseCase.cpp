#include "app/Feature/Home/Domain/HomeTrackingUseCase.h"

namespace quorva {

HomeTrackingUseCase::HomeTrackingUseCase(std::shared_ptr<HomeTrackingRepositoryProtocol> trackingRepository,
                                         std::shared_ptr<HomeOfferTrackingProtocol> oddsBettingTracking,
                                         std::shared_ptr<DarkModeUseCaseProtocol> darkModeUseCase,
                                         std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository)
    : m_trackingRepository(std::move(trackingRepository)),
      m_oddsBettingTracking(std::move(oddsBettingTracking)),
      m_darkModeUseCase(std::move(darkModeUseCase)),
      m_arjelTrackingRepository(std::move(arjelTrackingRepository)) {}

void HomeTrackingUseCase::trackScreen(bool isDarkMode) {
    m_trackingRepository->trackScreen(homeDarkModeTracking(m_darkModeUseCase->rawMode(), isDarkMode));
}

void HomeTrackingUseCase::trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                                       bool isFromAdvert,
                                       const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion) {
    const auto event = m_oddsBettingTracking->getInfosForEvent(eventId);
    if (!isSelected) {
        if (event) m_oddsBettingTracking->trackRemoveFromCart(*event, isFromAdvert);
        return;
    }
    if (event) {
        const bool isFavorite = m_oddsBettingTracking->isFavoriteEvent(eventId);
        const bool isBoosted = m_oddsBettingTracking->isBoostEnabled(*event, marketId, pos);
        m_oddsBettingTracking->trackAddToCart(*event, marketId, isFromAdvert, isBoosted, isFavorite);
    }
    // The advert's touch counts even when its event has left the offer.
    if (isFromAdvert && selfPromotion) trackSelfPromotion(*selfPromotion);
}

void HomeTrackingUseCase::trackSelfPromotion(const AdvertTrackingSelfPromotionModel& selfPromotion) {
    m_trackingRepository->trackSelfPromotion(selfPromotion.id, selfPromotion.format, selfPromotion.productId);
}

}  // namespace quorva
