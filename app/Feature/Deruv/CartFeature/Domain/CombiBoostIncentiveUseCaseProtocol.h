#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"

namespace quorva {

// How many more boost-eligible selections reach the next combi-boost level.
class CombiBoostIncentiveUseCaseProtocol {
public:
    virtual ~CombiBoostIncentiveUseCaseProtocol() = default;
    // Only for a combined cart without errors; otherwise the incentive is left as it was.
    virtual void updateBoostIncentive(CartDomainModel& cart) const = 0;
};

}  // namespace quorva
