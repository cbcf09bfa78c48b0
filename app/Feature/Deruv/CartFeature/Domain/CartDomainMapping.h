#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"

#include <optional>

namespace quorva {

// Conversions of the stored cart into the computed one.
class CartDomainMapping {
public:
    // `betListType` absent (the cart) or the slip's own type: only combined or absent keep
    // boost-eligible bets.
    static CartBetDomainModel domainModel(const CartBetDataModel& bet, std::optional<BetListType> betListType,
                                          double boostMinimumPrice);
    static CartDomainModel domainModel(const CartDataModel& cart, double boostMinimumPrice);
};

}  // namespace quorva
