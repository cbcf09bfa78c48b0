/*
 * Builds the match screen's event from three sources: the offer gives the event and its markets,
 * the cart gives the player's selections, and the favourites give the flag. Both event getters
 * take the same path: readEvent, then set or clear the markets, then mapEvent. A failed read is
 * logged here and becomes an empty answer, so callers see no error.
 */
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCase.h"

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

MatchUseCase::MatchUseCase(std::shared_ptr<OddsBettingOfferDataSourceProtocol> oddsBettingOfferRepository,
                           std::shared_ptr<CartRepositoryProtocol> cartRepository,
                           std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase)
    : m_oddsBettingOfferRepository(std::move(oddsBettingOfferRepository)),
      m_cartRepository(std::move(cartRepository)),
      m_favoriteEventsUseCase(std::move(favoriteEventsUseCase)) {}

// The operation is just the name put in the log line, so that a failure can be traced to the
// getter that asked.
std::optional<EventDataModel> MatchUseCase::readEvent(std::int64_t eventId, const char* operation) {
    auto result = m_oddsBettingOfferRepository->getEvent(eventId);
    if (result.isFailure()) {
        DLOG_WARNING(std::string(operation) + ": " + localizedDescription(result.error()));
        return std::nullopt;
    }
    return std::move(result.value());
}

std::optional<EventDomainModel> MatchUseCase::getEventForMatch(std::int64_t eventId,
                                                               const std::optional<std::string>& selectedGroupIdentifier) {
    auto event = readEvent(eventId, "getEventForMatch(with:selectedGroupIdentifier:)");
    // Replaces whatever markets the event came with. If the market read fails the event is still
    // returned, with an empty market list.
    if (event) event->markets = getMarketsForEvent(eventId, selectedGroupIdentifier);
    // This local keeps the cart alive while mapEvent works on the bare pointer; a missing cart
    // repository gives a null cart.
    const auto cart = m_cartRepository ? m_cartRepository->getCart() : nullptr;
    return mapEvent(event, cart.get());
}

std::vector<MarketEventDataModel> MatchUseCase::getMarketsForEvent(
    std::int64_t eventId, const std::optional<std::string>& selectedGroupIdentifier) {
    auto result = m_oddsBettingOfferRepository->getMarkets(eventId, selectedGroupIdentifier);
    if (result.isFailure()) {
        DLOG_WARNING("getMarketsForEvent(with:selectedGroupIdentifier:): " + localizedDescription(result.error()));
        return {};
    }
    return std::move(result.value());
}

std::optional<EventDomainModel> MatchUseCase::getEventWithoutMarket(std::int64_t eventId) {
    auto event = readEvent(eventId, "getEventWithoutMarket(with:)");
    // Clearing makes the result free of markets whatever the offer returned with the event.
    if (event) event->markets.clear();
    const auto cart = m_cartRepository ? m_cartRepository->getCart() : nullptr;
    return mapEvent(event, cart.get());
}

// Reads the favourites at each call, so the mapped event carries the current flag; without a
// favourites use case the set is empty.
std::optional<EventDomainModel> MatchUseCase::mapEvent(const std::optional<EventDataModel>& event,
                                                       const CartDataModel* cart) {
    const auto favorites = m_favoriteEventsUseCase ? m_favoriteEventsUseCase->favoriteEventIds() : std::set<std::int64_t>{};
    if (!event) return std::nullopt;
    return OddsBettingOfferDomainMapping::map(*event, cart, favorites);
}

}  // namespace quorva
