/*
 * Groups a stake with optional snapshots of what was bet on, all held by value. Two bets on the
 * same outcome therefore carry separate copies in memory, and changing one doesn't touch the
 * other.
 */
#pragma once

#include "app/Data/Source/Store/ButtonRealmModel.h"
#include "app/Data/Source/Store/CartDefaults.h"
#include "app/Data/Source/Store/CompRealmModel.h"
#include "app/Data/Source/Store/MarketRealmModel.h"
#include "app/Data/Source/Store/Offer1N2RealmModel.h"
#include "app/Data/Source/Store/SportsRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One bet of the cart or of a code slip, with its offer snapshots.
struct CartBetRealmModel {
    // Each default-built bet asks for its own id; copying a bet keeps the id of the source.
    std::string id = UuidRealmObject::makeId();
    std::int64_t stake = CartDefaults::defaultStake;
    // Optional, so a bet can exist before its snapshots are filled in; test each one before
    // reading it.
    std::optional<Offer1N2RealmModel> offer;
    std::optional<MarketRealmModel> market;
    std::optional<ButtonRealmModel> button;
    std::optional<CompRealmModel> comp;
    std::optional<SportsRealmModel> sport;

    CartBetRealmModel() = default;
    CartBetRealmModel(
        std::string id, std::int64_t stake, std::optional<Offer1N2RealmModel> offer,
        std::optional<MarketRealmModel> market, std::optional<ButtonRealmModel> button,
        std::optional<CompRealmModel> comp, std::optional<SportsRealmModel> sport);

    static const platform::ObjectClass& objectClass();
    // Two empty snapshots count as equal, an empty and a filled one don't; ids and stakes count
    // too.
    bool operator==(const CartBetRealmModel&) const = default;
};

}  // namespace quorva
