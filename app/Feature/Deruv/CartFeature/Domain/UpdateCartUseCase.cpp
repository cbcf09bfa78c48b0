/*
 * Refreshes stored bets from the current offer rows. Each method asks its own repository which ids
 * it holds, reads the rows for those ids and hands them all to updateBets in a single call.
 */
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"

namespace quorva {

UpdateCartUseCase::UpdateCartUseCase(std::shared_ptr<CartRepositoryProtocol> cartRepository,
                                     std::shared_ptr<BoostedOddsCartRepositoryProtocol> boostedOddsCartRepository)
    : m_cartRepository(std::move(cartRepository)), m_boostedOddsCartRepository(std::move(boostedOddsCartRepository)) {}

void UpdateCartUseCase::updateCart() {
    auto& repository = *m_cartRepository;
    auto offers = repository.offers1N2(repository.storedEventIds());
    auto markets = repository.markets(repository.storedMarketIds());
    auto buttons = repository.buttons(repository.storedButtonIds());
    auto comps = repository.comps(repository.storedCompIds());
    auto sports = repository.sports(repository.storedSportIds());
    // The rewrite comes last, so all the ids above are collected from the store as it was before
    // this update.
    repository.updateBets(offers, markets, buttons, comps, sports);
}

void UpdateCartUseCase::updateBoostedOddsCart() {
    // This repository is optional and defaults to null in the constructor.
    if (!m_boostedOddsCartRepository) return;
    auto& repository = *m_boostedOddsCartRepository;
    // Read once, so that the offer lines and the boosted odds are looked up for the same ids.
    const auto marketBonusIds = repository.storedMarketBonusIds();
    auto comps = repository.comps(repository.storedCompIds());
    auto sports = repository.sports(repository.storedSportIds());
    auto lines = repository.listOfferBonus(marketBonusIds);
    auto boostedOdds = repository.boostedOdds(marketBonusIds);
    repository.updateBets(comps, sports, lines, boostedOdds);
}

}  // namespace quorva
