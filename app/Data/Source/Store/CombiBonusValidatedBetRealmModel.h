/*
 * Carries one validated boosted bet by value, including its result when there is one. Copying a
 * bet copies its result too, so a change to the copy does not reach the source object.
 */
#pragma once

#include "app/Data/Source/Store/CombiBonusValidatedBetResultRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One boosted combination of a validated boosted-odds slip.
struct CombiBonusValidatedBetRealmModel : UuidRealmObject {
    std::vector<std::string> outcomes;
    // Empty until a result is attached, so test it before reading. The schema registers it as a
    // link and not as a plain property.
    std::optional<CombiBonusValidatedBetResultRealmModel> result;
    std::int64_t stake = -1;
    double winnings = -1.0;
    double odds = -1.0;
    std::string sport;
    std::string comp;
    std::int64_t indexList = -1;
    std::int64_t marketBonusId = -1;
    std::int64_t marketTypeId = -1;
    std::string marketTypeLabel;
    platform::Date finTs{};
    std::int64_t bonusPer = -1;

    static const platform::ObjectClass& objectClass();
    // Includes the UuidRealmObject base, so two bets with equal contents but different ids are
    // unequal.
    bool operator==(const CombiBonusValidatedBetRealmModel&) const = default;
};

}  // namespace quorva
