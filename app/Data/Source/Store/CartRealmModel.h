/*
 * Holds the cart's bets and its stakes by value. A default-built cart is ready for use: it has an
 * id, no bets, a stake of 10 for both kinds and the current time as its creation date.
 */
#pragma once

#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Data/Source/Store/CartDefaults.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The odds-betting cart; `privateLastUserTypeSelection` is the raw CartDataType.
struct CartRealmModel {
    std::string id = UuidRealmObject::makeId();
    std::vector<CartBetRealmModel> betList;
    std::int64_t combinedStake = CartDefaults::defaultStake;
    std::int64_t multipleStake = CartDefaults::defaultStake;
    std::int64_t multipleType = CartDefaults::defaultMultipleType;
    // Evaluated at each default construction, not once for the program. The full constructor
    // overrides it with the date passed in, so a cart rebuilt from known values keeps its date.
    platform::Date creationDate = std::chrono::system_clock::now();
    std::int64_t privateLastUserTypeSelection = 0;

    CartRealmModel() = default;
    CartRealmModel(
        std::string id, std::int64_t lastUserTypeSelection, std::vector<CartBetRealmModel> betList,
        std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
        platform::Date creationDate);

    static const platform::ObjectClass& objectClass();
    // Creation dates count, so two carts with the same bets still differ.
    bool operator==(const CartRealmModel&) const = default;
};

}  // namespace quorva
