#include "app/Feature/OddsBettingOffer/Domain/OfferListUseCase.h"

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"

#include <algorithm>

namespace quorva {

OfferListUseCase::OfferListUseCase(EventsQuery events, std::shared_ptr<CartRepositoryProtocol> cartRepository,
                                   std::function<std::set<std::int64_t>()> favoriteEventIds)
    : m_events(std::move(events)),
      m_cartRepository(std::move(cartRepository)),
      m_favoriteEventIds(std::move(favoriteEventIds)) {}

OfferListUseCase::EventsLoad OfferListUseCase::eventsLoad() const {
    const auto cart = m_cartRepository ? m_cartRepository->getCart() : nullptr;
    std::optional<CartDataModel> cartCopy;
    if (cart) cartCopy = *cart;
    return [query = m_events, cartCopy = std::move(cartCopy),
            favorites = m_favoriteEventIds ? m_favoriteEventIds() : std::set<std::int64_t>{}]()
               -> std::optional<std::vector<EventDomainModel>> {
        const auto result = query();
        if (!result.isSuccess()) return std::nullopt;
        std::vector<EventDomainModel> events;
        events.reserve(result.value().size());
        for (const auto& event : result.value()) {
            events.push_back(OddsBettingOfferDomainMapping::map(event, cartCopy ? &*cartCopy : nullptr, favorites));
        }
        return events;
    };
}

bool OfferListUseCase::isInCart(std::int64_t marketId, std::int64_t pos) const {
    const auto cart = m_cartRepository ? m_cartRepository->getCart() : nullptr;
    return cart && cart->contains(marketId, pos);
}

}  // namespace quorva
