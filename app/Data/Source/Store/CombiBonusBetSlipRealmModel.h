/*
 * Holds a boosted-odds slip with its bets by value, and the code data as optional members that
 * start without a value.
 */
#pragma once

#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A boosted-odds slip turned into a point-of-sale code.
struct CombiBonusBetSlipRealmModel {
    std::string id = UuidRealmObject::makeId();
    std::vector<CombiBonusCartBetRealmModel> betList;
    std::optional<std::string> serviceCartUId;
    std::optional<platform::StoreBytes> qrCodeImageData;
    // The epoch until a caller sets it; a slip's date isn't taken from the clock by default.
    platform::Date creationDate{};

    CombiBonusBetSlipRealmModel() = default;
    CombiBonusBetSlipRealmModel(
        std::string id, std::vector<CombiBonusCartBetRealmModel> betList,
        std::optional<std::string> serviceCartUId, std::optional<platform::StoreBytes> qrCodeImageData,
        platform::Date creationDate);

    static const platform::ObjectClass& objectClass();
    // Bets are compared in list order, so the same bets in another order give unequal slips.
    bool operator==(const CombiBonusBetSlipRealmModel&) const = default;
};

}  // namespace quorva
