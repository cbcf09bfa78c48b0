/*
 * trackOutcomeTap() is the way in for a tap: it takes the event from getInfosForEvent(), then asks
 * isBoostEnabled() about that same event for an add, or hands it to trackRemoveFromCart() for a
 * removal. Nothing is remembered between taps, so each one reads the offer anew.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Reads what an outcome tap's cart hit needs from the offer, the offer's boost limits and the
// favourites, and sends it through the offer tracking repository.
class OddsBettingOfferTrackingUseCase final : public OddsBettingOfferTrackingUseCaseProtocol {
public:
    OddsBettingOfferTrackingUseCase(std::shared_ptr<OddsBettingOfferTrackingRepositoryProtocol> trackingRepository,
                                    std::shared_ptr<OddsBettingOfferRepositoryProtocol> oddsBettingOfferRepository,
                                    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                    std::shared_ptr<FavoriteEventsRepositoryProtocol> favoriteEventsRepository);

    std::optional<EventDataModel> getInfosForEvent(std::int64_t eventId) override;
    // Judges the event as passed, without reading the offer: its markets must already hold their
    // outcomes.
    bool isBoostEnabled(const EventDataModel& event, std::int64_t marketId, std::int64_t outcomePos) override;
    // Default arguments follow the static type of the call, so this nullopt serves only calls made
    // through this class.
    void trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded,
                         OddsBettingTrackingPage page,
                         const std::optional<OddsBettingTrackingChapter>& chapter = std::nullopt) override;
    // For a caller that already holds the event; no offer read takes place.
    void trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                             const std::optional<OddsBettingTrackingChapter>& chapter) override;

private:
    std::shared_ptr<OddsBettingOfferTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> m_oddsBettingOfferRepository;
    // Asked at each boost check, not once at construction.
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<FavoriteEventsRepositoryProtocol> m_favoriteEventsRepository;
};

}  // namespace quorva
