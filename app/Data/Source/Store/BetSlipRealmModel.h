/*
 * Holds a slip by value, its bets included, so copying a slip copies the whole tree. A
 * default-built slip gets a fresh id and the shared cart defaults, while the full constructor
 * replaces every member with the caller's values.
 */
#pragma once

#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Data/Source/Store/CartDefaults.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// An odds-betting slip turned into a point-of-sale code; `privateTypeSelection` is the raw
// CartDataType.
struct BetSlipRealmModel {
    std::string id = UuidRealmObject::makeId();
    std::vector<CartBetRealmModel> betList;
    std::int64_t combinedStake = CartDefaults::defaultStake;
    std::int64_t multipleStake = CartDefaults::defaultStake;
    std::int64_t multipleType = CartDefaults::defaultMultipleType;
    // No value is distinct from an empty string, here and for the image bytes below.
    std::optional<std::string> serviceCartUId;
    std::optional<platform::StoreBytes> qrCodeImageData;
    // Starts at the epoch, not at the current time as a new cart does; the caller supplies the
    // real date.
    platform::Date creationDate{};
    std::int64_t privateTypeSelection = 0;

    BetSlipRealmModel() = default;
    BetSlipRealmModel(
        std::string id, std::int64_t typeSelection, std::vector<CartBetRealmModel> betList,
        std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
        std::optional<std::string> serviceCartUId, std::optional<platform::StoreBytes> qrCodeImageData,
        platform::Date creationDate);

    static const platform::ObjectClass& objectClass();
    // Compares every member, the id and the creation date included, so equal bets alone don't make
    // equal slips.
    bool operator==(const BetSlipRealmModel&) const = default;
};

}  // namespace quorva
