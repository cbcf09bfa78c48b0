#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/Home/Domain/HomeOfferTrackingProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The home's outcome taps against the offer and the favourites. The cart hits themselves
// belong to the offer lists' tracking; until the home is joined to it they are only logged.
class HomeOfferTracking final : public HomeOfferTrackingProtocol {
public:
    HomeOfferTracking(std::shared_ptr<OddsBettingOfferRepositoryProtocol> offerRepository,
                      std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase)
        : m_offerRepository(std::move(offerRepository)), m_favoriteEventsUseCase(std::move(favoriteEventsUseCase)) {}

    std::optional<EventDataModel> getInfosForEvent(std::int64_t eventId) override;
    bool isBoostEnabled(const EventDataModel& event, std::int64_t marketId, std::int64_t outcomePos) override;
    bool isFavoriteEvent(std::int64_t eventId) override;
    void trackAddToCart(const EventDataModel& event, std::int64_t marketId, bool isFromAdvert, bool isBoosted,
                        bool isFavoriteEvent) override;
    void trackRemoveFromCart(const EventDataModel& event, bool isFromAdvert) override;

private:
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> m_offerRepository;
    std::shared_ptr<FavoriteEventsUseCaseProtocol> m_favoriteEventsUseCase;
};

}  // namespace quorva
