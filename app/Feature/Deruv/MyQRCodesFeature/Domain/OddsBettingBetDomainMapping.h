#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartBetDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetDomainModel.h"

namespace quorva {

// A bet of a shown slip as my bets keep it: the cart bet's fields, no result yet.
struct OddsBettingBetDomainMapping {
    static OddsBettingValidatedBetDomainModel map(const CartBetDomainModel& bet);
};

}  // namespace quorva
