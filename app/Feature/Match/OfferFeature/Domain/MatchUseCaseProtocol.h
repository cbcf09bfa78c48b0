#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One event of the offer as the match screen shows it, with the player's selections and
// favourite flag on it.
class MatchUseCaseProtocol {
public:
    virtual ~MatchUseCaseProtocol() = default;
    // None when the offer does not hold the event or cannot be read.
    virtual std::optional<EventDomainModel> getEventForMatch(std::int64_t eventId,
                                                             const std::optional<std::string>& selectedGroupIdentifier) = 0;
    // Empty when the offer cannot be read.
    virtual std::vector<MarketEventDataModel> getMarketsForEvent(
        std::int64_t eventId, const std::optional<std::string>& selectedGroupIdentifier) = 0;
    virtual std::optional<EventDomainModel> getEventWithoutMarket(std::int64_t eventId) = 0;
};

}  // namespace quorva
