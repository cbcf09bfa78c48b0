#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"

#include <cstdint>

namespace quorva {

// The host of the advert carousel: receives every tap of its pages.
class AdvertsPagingViewDelegate {
public:
    virtual ~AdvertsPagingViewDelegate() = default;
    // `isSelected` is the outcome's state after the tap.
    virtual void didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                                     const AdvertTrackingSelfPromotionModel& selfPromotion) = 0;
    virtual void didTapAdvertAction(const AdvertActionUIModel& action,
                                    const AdvertTrackingSelfPromotionModel& selfPromotion) = 0;
    // `boostedOdd` carries the state the page was built with, `isSelected` the state after the tap.
    virtual void didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd,
                                  const AdvertTrackingSelfPromotionModel& selfPromotion, bool isSelected) = 0;
};

}  // namespace quorva
