/*
 * Holds a validated odds-betting slip and its bets by value, with room for the amounts of all
 * three slip kinds.
 */
#pragma once

#include "app/Data/Source/Store/OddsBettingValidatedBetRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated odds-betting slip; `privateType` 0 single, 1 combined, 2 multiple.
struct OddsBettingValidatedBetSlipRealmModel : UuidRealmObject {
    // The default is 0 and not -1, so a slip whose type was not set reads as a single.
    std::int64_t privateType = 0;
    std::vector<OddsBettingValidatedBetRealmModel> betList;
    double totalWinnings = -1.0;
    // The amounts of the other kinds keep their -1 default; exclude it before summing stakes.
    std::int64_t combinedStake = -1;
    double combinedTotalOdds = -1.0;
    std::int64_t multipleStake = -1;
    std::int64_t multipleType = -1;
    std::int64_t multipleTotalStake = -1;
    platform::Date validationDate{};
    std::string serviceCartUId;
    bool isServiceCartValidated = false;
    bool isCombiBoosted = false;
    // Starts at -1.0 even though isCombiBoosted starts false, so test the flag before using this
    // number.
    double combinedBoostPercentage = -1.0;
    double combinedBoostAdditionalWinnings = -1.0;
    std::string combinedBoostGridId;

    static const platform::ObjectClass& objectClass();
    bool operator==(const OddsBettingValidatedBetSlipRealmModel&) const = default;
};

}  // namespace quorva
