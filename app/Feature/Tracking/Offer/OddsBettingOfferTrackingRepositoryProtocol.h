#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Feature/Tracking/Offer/OddsBettingTrackingPage.h"

#include <cstdint>
#include <optional>

namespace quorva {

// The two cart hits of an outcome tap on any offer screen.
class OddsBettingOfferTrackingRepositoryProtocol {
public:
    virtual ~OddsBettingOfferTrackingRepositoryProtocol() = default;
    // Nothing is sent when the event does not carry the market.
    virtual void trackAddToCart(const EventDataModel& event, std::int64_t marketId, OddsBettingTrackingPage page,
                                const std::optional<OddsBettingTrackingChapter>& chapter, bool isBoosted,
                                bool isFavoriteEvent) = 0;
    virtual void trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                                     const std::optional<OddsBettingTrackingChapter>& chapter) = 0;
};

}  // namespace quorva
