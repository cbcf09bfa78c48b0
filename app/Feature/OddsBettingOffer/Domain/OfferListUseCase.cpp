/*
 * Builds loads of an offer list in two halves: the cart and the favourites are read when a load is
 * made, while the statement and the mapping run when it is called, possibly on another thread.
 * Both loads go through `load`, which closes over the function `mapping` returns. A load therefore
 * shows the selections and favourites of the moment it was made, and a later change needs a new
 * load.
 */
#include "app/Feature/OddsBettingOffer/Domain/OfferListUseCase.h"

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"

#include <algorithm>

namespace quorva {

OfferListUseCase::OfferListUseCase(EventsQuery events, std::shared_ptr<CartRepositoryProtocol> cartRepository,
                                   std::function<std::set<std::int64_t>()> favoriteEventIds, EventsQuery firstEvents)
    : m_events(std::move(events)),
      m_firstEvents(std::move(firstEvents)),
      m_cartRepository(std::move(cartRepository)),
      m_favoriteEventIds(std::move(favoriteEventIds)) {}

OfferListUseCase::EventsLoad OfferListUseCase::eventsLoad() const { return load(m_events); }

OfferListUseCase::EventsLoad OfferListUseCase::firstEventsLoad() const {
    // An empty function, which must be tested before it is called.
    return m_firstEvents ? load(m_firstEvents) : EventsLoad{};
}

OfferListUseCase::EventsLoad OfferListUseCase::load(EventsQuery query) const {
    return [query = std::move(query), map = mapping()]() -> std::optional<std::vector<EventDomainModel>> {
        auto result = query();
        if (!result.isSuccess()) return std::nullopt;
        return map(std::move(result).value());
    };
}

std::function<std::vector<EventDomainModel>(std::vector<EventDataModel>)> OfferListUseCase::mapping() const {
    const auto cart = m_cartRepository ? m_cartRepository->getCart() : nullptr;
    // Copied by value, so that the mapping holds nothing of the repository's when it runs
    // elsewhere; without a cart it stays none and reaches the mapping as null.
    std::optional<CartDataModel> cartCopy;
    if (cart) cartCopy = *cart;
    return [cartCopy = std::move(cartCopy), favorites = m_favoriteEventIds ? m_favoriteEventIds() : std::set<std::int64_t>{}](
               std::vector<EventDataModel> data) {
        std::vector<EventDomainModel> events;
        events.reserve(data.size());
        for (auto& event : data) {
            events.push_back(OddsBettingOfferDomainMapping::map(std::move(event), cartCopy ? &*cartCopy : nullptr, favorites));
        }
        return events;
    };
}

bool OfferListUseCase::isInCart(std::int64_t marketId, std::int64_t pos) const {
    const auto cart = m_cartRepository ? m_cartRepository->getCart() : nullptr;
    return cart && cart->contains(marketId, pos);
}

}  // namespace quorva
