/*
 * Works out what each home hit must carry and forwards it to the tracking object concerned. The
 * page view combines the stored appearance with the current one, while an outcome tap goes to the
 * offer lists' tracking and may add an advert touch.
 */
#include "app/Feature/Home/Domain/HomeTrackingUseCase.h"

namespace quorva {

HomeTrackingUseCase::HomeTrackingUseCase(std::shared_ptr<HomeTrackingRepositoryProtocol> trackingRepository,
                                         std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase,
                                         std::shared_ptr<DarkModeUseCaseProtocol> darkModeUseCase,
                                         std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository)
    : m_trackingRepository(std::move(trackingRepository)),
      m_oddsBettingTrackingUseCase(std::move(oddsBettingTrackingUseCase)),
      m_darkModeUseCase(std::move(darkModeUseCase)),
      m_arjelTrackingRepository(std::move(arjelTrackingRepository)) {}

void HomeTrackingUseCase::trackScreen(bool isDarkMode) {
    // isDarkMode matters only when the stored mode is neither 1 nor 2: stored 1 with false still
    // reports dark, while stored 0 with true reports automaticDark.
    m_trackingRepository->trackScreen(homeDarkModeTracking(m_darkModeUseCase->rawMode(), isDarkMode));
}

// Sends one or two hits. A tap in the list gives one without chapter, a deselection in an advert
// gives one with the promo chapter, and a selection in an advert with self-promotion data gives
// that hit and then the advert's touch.
void HomeTrackingUseCase::trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                                       bool isFromAdvert,
                                       const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion) {
    // An advert's outcome is told apart from the list's by its chapter.
    const auto chapter = isFromAdvert ? std::optional(OddsBettingTrackingChapter::promoHomepage) : std::nullopt;
    m_oddsBettingTrackingUseCase->trackOutcomeTap(eventId, marketId, pos, isSelected, OddsBettingTrackingPage::homepage,
                                                  chapter);
    // The advert's touch goes with a selection only, and counts even when its event has left the offer.
    if (isSelected && isFromAdvert && selfPromotion) trackSelfPromotion(*selfPromotion);
}

void HomeTrackingUseCase::trackSelfPromotion(const AdvertTrackingSelfPromotionModel& selfPromotion) {
    m_trackingRepository->trackSelfPromotion(selfPromotion.id, selfPromotion.format, selfPromotion.productId);
}

}  // namespace quorva
