#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"

#include <cstdint>
#include <optional>

namespace quorva {

// What the home's outcome taps need of the offer lists' cart hits: the event as the offer holds
// it now, the two flags an addition reports, and the "ajout_panier" / "retrait_panier" hits on
// the home page ("promo_homepage" when the tap came from an advert).
class HomeOfferTrackingProtocol {
public:
    virtual ~HomeOfferTrackingProtocol() = default;
    // None once the event left the offer, or when the offer cannot be read.
    virtual std::optional<EventDataModel> getInfosForEvent(std::int64_t eventId) = 0;
    virtual bool isBoostEnabled(const EventDataModel& event, std::int64_t marketId, std::int64_t outcomePos) = 0;
    virtual bool isFavoriteEvent(std::int64_t eventId) = 0;
    virtual void trackAddToCart(const EventDataModel& event, std::int64_t marketId, bool isFromAdvert, bool isBoosted,
                                bool isFavoriteEvent) = 0;
    virtual void trackRemoveFromCart(const EventDataModel& event, bool isFromAdvert) = 0;
};

}  // namespace quorva
