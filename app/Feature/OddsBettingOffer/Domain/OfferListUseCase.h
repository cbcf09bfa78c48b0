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

    OfferListUseCase(EventsQuery events, std::shared_ptr<CartRepositoryProtocol> cartRepository,
                     std::function<std::set<std::int64_t>()> favoriteEventIds);

    // Reads the cart and the favourites now (they belong to the main queue); the load it gives
    // runs the statement and the mapping wherever it is called.
    EventsLoad eventsLoad() const;
    bool isInCart(std::int64_t marketId, std::int64_t pos) const;

private:
    EventsQuery m_events;
    std::shared_ptr<CartRepositoryProtocol> m_cartRepository;
    std::function<std::set<std::int64_t>()> m_favoriteEventIds;
};

}  // namespace quorva
