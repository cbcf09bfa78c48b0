#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"

#include <cstdint>
#include <optional>

namespace quorva {

// The home screen's analytics, as its presenter sends them.
class HomeTrackingUseCaseProtocol {
public:
    virtual ~HomeTrackingUseCaseProtocol() = default;
    // The page view; `isDarkMode` is the screen's appearance now.
    virtual void trackScreen(bool isDarkMode) = 0;
    // One outcome tap; `isSelected` is the state after it. An advert's touch goes with a
    // selection made from it.
    virtual void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                              bool isFromAdvert, const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion) = 0;
    virtual void trackSelfPromotion(const AdvertTrackingSelfPromotionModel& selfPromotion) = 0;
    virtual void trackFavoriteEventsClick() = 0;
    // The regulator notice tapped.
    virtual void trackArjelTap() = 0;
};

}  // namespace quorva
