/*
 * Answers the questions behind an outcome tap from the offer repository and the favourites, and
 * writes the cart hits to the debug log. The boost check and both hits take an event model, not an
 * id, so a caller fetches one with getInfosForEvent first.
 */
#include "app/Feature/Home/Data/HomeOfferTracking.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

std::optional<EventDataModel> HomeOfferTracking::getInfosForEvent(std::int64_t eventId) {
    auto event = m_offerRepository->getEvent(eventId);
    if (event.isFailure()) {
        DLog::warning(localizedDescription(event.error()), QUORVA_LOG_SITE);
        return std::nullopt;
    }
    return std::move(event.value());
}

// The outcome position plays no part. The first market with the id decides, and needs its own flag
// as well as the event's: a boosted event with an unboosted market gives false, as does an unknown
// market.
bool HomeOfferTracking::isBoostEnabled(const EventDataModel& event, std::int64_t marketId, std::int64_t) {
    for (const auto& market : event.markets) {
        if (market.marketId == marketId) return event.isBoostEnabled && market.isBoostEnabled;
    }
    return false;
}

bool HomeOfferTracking::isFavoriteEvent(std::int64_t eventId) {
    return m_favoriteEventsUseCase->favoriteEventIds().contains(eventId);
}

void HomeOfferTracking::trackAddToCart(const EventDataModel& event, std::int64_t marketId, bool isFromAdvert,
                                       bool isBoosted, bool isFavoriteEvent) {
    DLOG_DEBUG("ajout_panier homepage" + std::string(isFromAdvert ? " promo_homepage" : "") + " event " +
               std::to_string(event.eventId) + " market " + std::to_string(marketId) + (isBoosted ? " boosted" : "") +
               (isFavoriteEvent ? " favourite" : ""));
}

void HomeOfferTracking::trackRemoveFromCart(const EventDataModel& event, bool isFromAdvert) {
    DLOG_DEBUG("retrait_panier homepage" + std::string(isFromAdvert ? " promo_homepage" : "") + " event " +
               std::to_string(event.eventId));
}

}  // namespace quorva
