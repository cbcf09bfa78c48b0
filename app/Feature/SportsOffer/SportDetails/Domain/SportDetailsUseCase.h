/*
 * Declares the SQLite-backed reading side of the sport and competition pages, on top of three
 * shared collaborators: the offer, the cart and the favourite events. Events can be had at once as
 * a vector or as a list use case that reads them when asked; the other reads answer directly.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepositoryProtocol.h"
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCaseProtocol.h"

namespace quorva {

class SportDetailsUseCase final : public SportDetailsUseCaseProtocol {
public:
    // The events of a page's first read: more than a window shows, few enough to come at once.
    static constexpr std::size_t kFirstEvents = 20;

    SportDetailsUseCase(std::shared_ptr<SportsOfferRepositoryProtocol> sportsOfferRepository,
                        std::shared_ptr<CartRepositoryProtocol> cartRepository,
                        std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase);

    // Blocks the caller until the whole read is done.
    std::vector<EventDomainModel> getAllEvents(std::optional<std::int64_t> sportId, const CompIds& compIds,
                                               std::optional<std::int64_t> marketTypeId) override;
    std::vector<MarketTypeDomainModel> getMarketTypeFilters(std::optional<std::int64_t> sportId,
                                                            const CompIds& compIds) override;
    std::optional<EventSportDomainModel> getSport(std::int64_t sportId) override;
    std::optional<EventCompetitionDomainModel> getCompetition(std::int64_t compId) override;
    // Reads nothing itself: the queries run when the returned list is loaded, the first one
    // limited to kFirstEvents.
    std::shared_ptr<const OfferListUseCase> eventsList(std::optional<std::int64_t> sportId, const CompIds& compIds,
                                                       std::optional<std::int64_t> marketTypeId) override;

private:
    // Shared, because the lists handed out by eventsList hold on to these three after the call.
    std::shared_ptr<SportsOfferRepositoryProtocol> m_sportsOfferRepository;
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::shared_ptr<FavoriteEventsUseCaseProtocol> m_favoriteEventsUseCase;
};

}  // namespace quorva
