/*
 * Holds one stake over a list of offers, with the bonus, sport and competition as optional
 * snapshots. Everything is held by value, so copying a bet copies its offers too.
 */
#pragma once

#include "app/Data/Source/Store/CartDefaults.h"
#include "app/Data/Source/Store/CombiBonusRealmModel.h"
#include "app/Data/Source/Store/CompRealmModel.h"
#include "app/Data/Source/Store/OfferBonusRealmModel.h"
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

// One boosted-odds bet of the cart or of a code slip.
struct CombiBonusCartBetRealmModel {
    std::string id = UuidRealmObject::makeId();
    // Order matters for equality: the same offers listed in another order make a different bet.
    std::vector<OfferBonusRealmModel> offers;
    std::optional<CombiBonusRealmModel> combiBonus;
    std::optional<SportsRealmModel> sport;
    std::optional<CompRealmModel> comp;
    // Starts at 10, the same default as a CartBetRealmModel's stake; the stake covers the bet as a
    // whole, not each offer.
    std::int64_t stake = CartDefaults::defaultStake;

    CombiBonusCartBetRealmModel() = default;
    CombiBonusCartBetRealmModel(
        std::string id, std::vector<OfferBonusRealmModel> offers,
        std::optional<CombiBonusRealmModel> combiBonus, std::optional<SportsRealmModel> sport,
        std::optional<CompRealmModel> comp, std::int64_t stake);

    static const platform::ObjectClass& objectClass();
    bool operator==(const CombiBonusCartBetRealmModel&) const = default;
};

}  // namespace quorva
