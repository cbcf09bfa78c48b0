#pragma once

#include "app/Feature/SportsOffer/Domain/SportsTrackingRepositoryProtocol.h"

namespace quorva {

// What the sports presenters report; the page and filter reports are the repository's own.
class SportsTrackingUseCaseProtocol : public SportsTrackingRepositoryProtocol {
public:
    // An outcome of a sport page put into (`isAdded`) or taken out of the bet slip.
    virtual void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) = 0;
};

}  // namespace quorva
