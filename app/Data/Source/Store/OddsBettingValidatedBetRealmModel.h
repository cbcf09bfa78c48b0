/*
 * Carries one validated selection with the texts and numbers needed to show it without looking up
 * the offer again.
 */
#pragma once

#include "app/Data/Source/Store/OddsBettingValidatedBetResultRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One selection of a validated odds-betting slip.
struct OddsBettingValidatedBetRealmModel : UuidRealmObject {
    // Numbers start at -1, strings empty and dates value-initialised, so a partly filled bet shows
    // which numbers were not set.
    std::int64_t marketId = -1;
    std::int64_t eventId = -1;
    std::string eventName;
    std::int64_t indexList = -1;
    std::string marketLabel;
    std::int64_t marketType = -1;
    double odds = -1.0;
    std::string selectedOutcome;
    std::int64_t outcomePos = -1;
    std::int64_t stake = -1;
    double winnings = -1.0;
    platform::Date startTs{};
    platform::Date finTs{};
    // Held by value and empty when no result is attached. An attached result can still have an
    // outcome of -1, so presence alone does not prove that the bet is settled.
    std::optional<OddsBettingValidatedBetResultRealmModel> result;
    std::int64_t sportId = -1;
    std::string sportName;
    std::int64_t compId = -1;
    std::string compName;
    std::string compFlag;
    std::int64_t statId = -1;
    bool isBoostEnabled = false;

    static const platform::ObjectClass& objectClass();
    bool operator==(const OddsBettingValidatedBetRealmModel&) const = default;
};

}  // namespace quorva
