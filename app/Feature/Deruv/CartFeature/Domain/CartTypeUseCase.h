#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"

namespace quorva {

// Decides the type a computed cart is shown with, the types it does not offer, the k of the
// multiple bet and whether its bets still count for the combi boost. Stateless.
class CartTypeUseCase {
public:
    void updateBetListType(CartDomainModel& cart) const;
    // The type in force: the last explicit choice when possible, else single after an
    // exclusion (which it then drops), else combined from two bets.
    void selectBetListType(CartDomainModel& cart) const;
};

}  // namespace quorva
