/*
 * Creates new carts, converts a cart with its bets for the object store, and answers whether an
 * outcome is already in the cart. Nothing here writes to the store: a new cart exists only in
 * memory until it is saved.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"

#include "app/Data/Source/Store/CartDefaults.h"
#include "app/Data/Source/Store/UuidRealmObject.h"

#include <algorithm>

namespace quorva {

CartDataModel CartDataModel::makeNewCart(platform::Date serverNow) {
    CartDataModel cart;
    cart.id = UuidRealmObject::makeId();
    cart.combinedStake = CartDefaults::defaultStake;
    cart.multipleStake = CartDefaults::defaultStake;
    cart.multipleType = CartDefaults::defaultMultipleType;
    // The time is supplied by the caller; no clock is read here.
    cart.creationDate = serverNow;
    cart.lastUserTypeSelection = CartDataType::none;
    return cart;
}

CartRealmModel CartDataModel::toRealmModel() const {
    std::vector<CartBetRealmModel> bets;
    bets.reserve(betList.size());
    for (const auto& bet : betList) bets.push_back(bet.toRealmModel());
    return CartRealmModel(id, rawValue(lastUserTypeSelection), std::move(bets), combinedStake, multipleStake,
                          multipleType, creationDate);
}

// Both parts must match on the same bet: a bet on market 12, position 1 does not count for market
// 12, position 2. An empty cart gives false.
bool CartDataModel::contains(std::int64_t marketId, std::int64_t pos) const {
    return std::any_of(betList.begin(), betList.end(), [&](const CartBetDataModel& bet) {
        return bet.market.marketId == marketId && bet.button.pos == pos;
    });
}

}  // namespace quorva
