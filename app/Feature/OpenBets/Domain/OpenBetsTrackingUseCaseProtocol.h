#pragma once

#include "app/Feature/OpenBets/Domain/OpenBetsTrackingRepositoryProtocol.h"

#include <cstdint>

namespace quorva {

class OpenBetsTrackingUseCaseProtocol {
public:
    virtual ~OpenBetsTrackingUseCaseProtocol() = default;
    virtual OpenBetsTrackingRepositoryProtocol& repository() = 0;
    // A bet-slip addition or removal from the list; nothing when the event left the offer.
    virtual void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t outcomePosition,
                              bool isAdded) = 0;
    virtual void trackCompetitionsButton() = 0;
    virtual void trackResetButton() = 0;
    virtual void trackFavoritesButton() = 0;
};

}  // namespace quorva
