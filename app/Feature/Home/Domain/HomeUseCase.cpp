/*
 * Assembles the home list in two steps. The first snapshots the favourites and the cart; the
 * second, a returned function, reads the offer, tops the list up to the maximum and maps each
 * event with that snapshot. getEventsForHome simply runs both steps in a row.
 */
#include "app/Feature/Home/Domain/HomeUseCase.h"

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"
#include "app/Utils/Logging/DLog.h"

#include <optional>
#include <set>

namespace quorva {

HomeUseCase::HomeUseCase(std::int64_t nbOfEventsMax,
                         std::shared_ptr<OddsBettingOfferRepositoryProtocol> oddsBettingOfferRepository,
                         std::shared_ptr<CartRepositoryProtocol> cartRepository,
                         std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase)
    : m_nbOfEventsMax(nbOfEventsMax),
      m_oddsBettingOfferRepository(std::move(oddsBettingOfferRepository)),
      m_cartRepository(std::move(cartRepository)),
      m_favoriteEventsUseCase(std::move(favoriteEventsUseCase)) {}

std::vector<EventDomainModel> HomeUseCase::getEventsForHome() { return homeEventsRead()(); }

std::function<std::vector<EventDomainModel>()> HomeUseCase::homeEventsRead() {
    std::set<std::int64_t> favoriteEventIds;
    for (const auto& favorite : m_favoriteEventsUseCase->readFavoriteEvents()) favoriteEventIds.insert(favorite.eventId);
    std::optional<CartDataModel> cart;
    // Kept by value, so the later read works on the cart as it was at this moment; without a cart
    // the optional stays empty.
    if (const auto stored = m_cartRepository->getCart()) cart = *stored;

    // Captures copies and the shared repository but not `this`, so the function can outlive the
    // use case.
    return [offer = m_oddsBettingOfferRepository, nbOfEventsMax = m_nbOfEventsMax, cart = std::move(cart),
            favoriteEventIds = std::move(favoriteEventIds)]() -> std::vector<EventDomainModel> {
        const auto warn = [](const DBError& error) {
            DLog::warning(localizedDescription(error), LogCallSite{__FILE__, "getEventsForHome()", __LINE__});
        };
        auto home = offer->getHomeEvents(nbOfEventsMax);
        if (home.isFailure()) {
            warn(home.error());
            return {};
        }
        std::vector<EventDataModel> events = std::move(home.value());
        // Converted to signed so that the comparison and the subtraction below stay in signed
        // arithmetic.
        const auto found = static_cast<std::int64_t>(events.size());
        if (found < nbOfEventsMax) {
            std::vector<std::int64_t> excluded;
            excluded.reserve(events.size());
            // Keeps the completion from returning an event already listed. With a maximum of 25
            // and 22 home events, it asks for 3 more and excludes those 22 ids.
            for (const auto& event : events) excluded.push_back(event.eventId);
            auto completion = offer->getEvents(nbOfEventsMax - found, excluded, std::nullopt, std::nullopt);
            // A failed completion empties the whole list, home events included.
            if (completion.isFailure()) {
                warn(completion.error());
                return {};
            }
            for (auto& event : completion.value()) events.push_back(std::move(event));
        }

        std::vector<EventDomainModel> mapped;
        mapped.reserve(events.size());
        for (const auto& event : events) {
            // The mapping gets a pointer into the captured cart, or null when there was none.
            mapped.push_back(OddsBettingOfferDomainMapping::map(event, cart ? &*cart : nullptr, favoriteEventIds));
        }
        return mapped;
    };
}

}  // namespace quorva
