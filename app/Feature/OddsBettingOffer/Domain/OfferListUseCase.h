#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The events of one offer list with the player's selections and favourites on them.
class OfferListUseCase {
public:
    using EventsQuery = std::function<platform::Result<std::vector<EventDataModel>, DBError>()>;
    // None when the offer could not be read.
    using EventsLoad = std::function<std::optional<std::vector<EventDomainModel>>()>;

    // `firstEvents`, when given, reads the start of the list alone, in much less time than the
    // whole list on a large offer.
    OfferListUseCase(EventsQuery events, std::shared_ptr<CartRepositoryProtocol> cartRepository,
                     std::function<std::set<std::int64_t>()> favoriteEventIds, EventsQuery firstEvents = {});

    // Reads the cart and the favourites now (they belong to the main queue); the load it gives
    // runs the statement and the mapping wherever it is called.
    EventsLoad eventsLoad() const;
    // The same for the start of the list; empty when the list has no such statement.
    EventsLoad firstEventsLoad() const;
    // Reads the cart and the favourites now; the mapping it gives puts them on events read
    // elsewhere, wherever it is called, taking their texts.
    std::function<std::vector<EventDomainModel>(std::vector<EventDataModel>)> mapping() const;
    bool isInCart(std::int64_t marketId, std::int64_t pos) const;

private:
    EventsLoad load(EventsQuery query) const;

    EventsQuery m_events;
    EventsQuery m_firstEvents;
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::function<std::set<std::int64_t>()> m_favoriteEventIds;
};

}  // namespace quorva
