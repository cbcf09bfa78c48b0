#pragma once

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Home/Domain/HomeTrackingRepositoryProtocol.h"
#include "app/Feature/Home/Domain/HomeTrackingUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeUseCaseProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The home page view with the player's appearance, and the hits of the outcome taps made on
// the home screen (its list or its adverts): the offer lists' cart hits on the home page.
class HomeTrackingUseCase final : public HomeTrackingUseCaseProtocol {
public:
    HomeTrackingUseCase(std::shared_ptr<HomeTrackingRepositoryProtocol> trackingRepository,
                        std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> oddsBettingTrackingUseCase,
                        std::shared_ptr<DarkModeUseCaseProtocol> darkModeUseCase,
                        std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository);

    void trackScreen(bool isDarkMode) override;
    void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected, bool isFromAdvert,
                      const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion) override;
    void trackSelfPromotion(const AdvertTrackingSelfPromotionModel& selfPromotion) override;
    void trackFavoriteEventsClick() override { m_trackingRepository->trackFavoriteEventsClick(); }
    void trackArjelTap() override { m_arjelTrackingRepository->trackTap(); }

private:
    std::shared_ptr<HomeTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> m_oddsBettingTrackingUseCase;
    std::shared_ptr<DarkModeUseCaseProtocol> m_darkModeUseCase;
    std::shared_ptr<ArjelTrackingRepositoryProtocol> m_arjelTrackingRepository;
};

}  // namespace quorva
