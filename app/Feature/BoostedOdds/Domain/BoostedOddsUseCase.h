/*
 * Declares the use case that marks the boosted odds already in the cart and narrows them to the
 * chosen sports. It holds no list of its own: each call asks the shared repositories again.
 */
#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/BoostedOddsRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The offer of boosted odds combined with the boosted-odds cart and the sport filter.
class BoostedOddsUseCase final : public BoostedOddsUseCaseProtocol {
public:
    // Both repositories are called without a null check, so both are required.
    BoostedOddsUseCase(std::shared_ptr<BoostedOddsRepositoryProtocol> repository,
                       std::shared_ptr<BoostedOddsCartRepositoryProtocol> cartRepository);

    // The selected flags show the cart as it was at the call; after a cart change the list has to
    // be asked for again.
    std::vector<BoostedOddsOfferDomainModel> getBoostedOdds(const std::optional<std::set<std::int64_t>>& sportIds) override;
    std::vector<EventSportDataModel> getBoostedOddsSports() override;

private:
    std::shared_ptr<BoostedOddsRepositoryProtocol> m_repository;
    std::shared_ptr<BoostedOddsCartRepositoryProtocol> m_cartRepository;
};

}  // namespace quorva
