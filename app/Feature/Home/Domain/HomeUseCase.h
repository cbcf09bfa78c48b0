#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/Home/Domain/HomeUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"

#include <cstdint>
#include <memory>

namespace quorva {

// The operator's home selection first, in its own order, then the soonest-ending events of the
// whole offer until the list is full. Reads the offer, the cart and the favourites afresh on
// every call.
class HomeUseCase final : public HomeUseCaseProtocol {
public:
    static constexpr std::int64_t kNbOfEventsMax = 25;

    HomeUseCase(std::int64_t nbOfEventsMax, std::shared_ptr<OddsBettingOfferRepositoryProtocol> oddsBettingOfferRepository,
                std::shared_ptr<CartRepositoryProtocol> cartRepository,
                std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase);

    std::vector<EventDomainModel> getEventsForHome() override;
    std::function<std::vector<EventDomainModel>()> homeEventsRead() override;

private:
    std::int64_t m_nbOfEventsMax;
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> m_oddsBettingOfferRepository;
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::shared_ptr<FavoriteEventsUseCaseProtocol> m_favoriteEventsUseCase;
};

}  // namespace quorva
