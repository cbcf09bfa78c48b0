/*
 * Declares the read side of the match screen. The getters return copies built at the time of the
 * call, so a caller has to ask again after the offer, cart or favourites change.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"

#include <memory>

namespace quorva {

class MatchUseCase final : public MatchUseCaseProtocol {
public:
    // The offer repository is required, while the cart repository and the favourites use case may
    // be null: the event is then mapped with no cart or no favourites.
    MatchUseCase(std::shared_ptr<OddsBettingOfferDataSourceProtocol> oddsBettingOfferRepository,
                 std::shared_ptr<CartRepositoryProtocol> cartRepository,
                 std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase);

    std::optional<EventDomainModel> getEventForMatch(std::int64_t eventId,
                                                     const std::optional<std::string>& selectedGroupIdentifier) override;
    std::vector<MarketEventDataModel> getMarketsForEvent(std::int64_t eventId,
                                                         const std::optional<std::string>& selectedGroupIdentifier) override;
    std::optional<EventDomainModel> getEventWithoutMarket(std::int64_t eventId) override;

    // Also open to callers that already hold an event. A null cart is accepted, and no event in
    // gives none out.
    std::optional<EventDomainModel> mapEvent(const std::optional<EventDataModel>& event, const CartDataModel* cart);

private:
    std::optional<EventDataModel> readEvent(std::int64_t eventId, const char* operation);

    std::shared_ptr<OddsBettingOfferDataSourceProtocol> m_oddsBettingOfferRepository;
    // May be null; tested before each use.
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::shared_ptr<FavoriteEventsUseCaseProtocol> m_favoriteEventsUseCase;
};

}  // namespace quorva
