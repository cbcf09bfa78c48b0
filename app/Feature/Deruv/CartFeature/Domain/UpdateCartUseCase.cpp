#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"

namespace quorva {

UpdateCartUseCase::UpdateCartUseCase(std::shared_ptr<CartRepositoryProtocol> cartRepository)
    : m_cartRepository(std::move(cartRepository)) {}

void UpdateCartUseCase::updateCart() {
    auto& repository = *m_cartRepository;
    auto offers = repository.offers1N2(repository.storedEventIds());
    auto markets = repository.markets(repository.storedMarketIds());
    auto buttons = repository.buttons(repository.storedButtonIds());
    auto comps = repository.comps(repository.storedCompIds());
    auto sports = repository.sports(repository.storedSportIds());
    repository.updateBets(offers, markets, buttons, comps, sports);
}

}  // namespace quorva
