/*
 * Groups validated boosted bets into one slip with its total and its service cart state. Bets are
 * held by value in a vector, so copying the slip copies the whole chain down to the results.
 */
#pragma once

#include "app/Data/Source/Store/CombiBonusValidatedBetRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated boosted-odds slip.
struct CombiBonusValidatedBetSlipRealmModel : UuidRealmObject {
    std::vector<CombiBonusValidatedBetRealmModel> betList;
    double totalWinnings = -1.0;
    platform::Date validationDate{};
    std::string serviceCartUId;
    bool isServiceCartValidated = false;

    static const platform::ObjectClass& objectClass();
    // The order of betList matters here: the same bets in another order make the slips unequal.
    bool operator==(const CombiBonusValidatedBetSlipRealmModel&) const = default;
};

}  // namespace quorva
