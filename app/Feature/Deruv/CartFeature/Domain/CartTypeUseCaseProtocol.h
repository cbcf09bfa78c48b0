#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"

namespace quorva {

// Decides the type a computed cart is shown with, the types it does not offer, the k of the
// multiple bet and whether its bets still count for the combi boost.
class CartTypeUseCaseProtocol {
public:
    virtual ~CartTypeUseCaseProtocol() = default;
    virtual void updateBetListType(CartDomainModel& cart) const = 0;
    // The type in force: the last explicit choice when possible, else single after an
    // exclusion (which it then drops), else combined from two bets.
    virtual void selectBetListType(CartDomainModel& cart) const = 0;
};

}  // namespace quorva
