/*
 * Holds the outcome and score of one odds-betting bet, with the time of the last update.
 */
#pragma once

#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The known result of an odds-betting bet: 0 lost, 1 won, 2 canceled.
struct OddsBettingValidatedBetResultRealmModel : UuidRealmObject {
    platform::Date lastUpdated{};
    // Starts at -1, outside the codes 0 to 2, so a fresh result does not read as lost.
    std::int64_t privateOutcomeResult = -1;
    std::string score;

    static const platform::ObjectClass& objectClass();
    bool operator==(const OddsBettingValidatedBetResultRealmModel&) const = default;
};

}  // namespace quorva
