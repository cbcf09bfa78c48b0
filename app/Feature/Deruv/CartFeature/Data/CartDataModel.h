#pragma once

#include "app/Data/Source/Store/CartRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"
#include "app/Utils/Models/CartDataType.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The stored cart as the logic sees it; the repository shares one instance as its working copy.
struct CartDataModel {
    std::string id;
    std::vector<CartBetDataModel> betList;
    std::int64_t combinedStake = 0;
    std::int64_t multipleStake = 0;
    std::int64_t multipleType = 0;
    platform::Date creationDate{};
    CartDataType lastUserTypeSelection = CartDataType::none;

    // A new empty cart: fresh id, default stakes and multiple type, no type chosen.
    static CartDataModel makeNewCart(platform::Date serverNow);

    CartRealmModel toRealmModel() const;

    // Whether a bet of the cart is on this outcome of this market.
    bool contains(std::int64_t marketId, std::int64_t pos) const;

    bool operator==(const CartDataModel&) const = default;
};

}  // namespace quorva
