/*
 * Holds one outcome line of a bonus combination as plain values, with -1 or empty text where
 * nothing was set.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Snapshot of an outcome line of a boosted combination; keyed "<marketBonusId>_<sortOrder>".
struct OfferBonusRealmModel {
    std::int64_t marketId = -1;
    std::int64_t marketBonusId = -1;
    double cote = -1.0;
    std::string match;
    std::string pronostic;
    std::int64_t sortOrder = -1;
    std::int64_t indexList = -1;
    // Filled by the constructor with arguments; a default-constructed object keeps it empty, so
    // code that sets the members one by one must set this key as well.
    std::string offerBonusId;
    std::int64_t outcomePos = -1;
    std::int64_t eventId = -1;

    OfferBonusRealmModel() = default;
    OfferBonusRealmModel(
        std::int64_t marketId, std::int64_t marketBonusId, double cote, std::string match,
        std::string pronostic, std::int64_t sortOrder, std::int64_t indexList, std::int64_t outcomePos,
        std::int64_t eventId);

    static const platform::ObjectClass& objectClass();
    // Compares every member, including cote as an exact double.
    bool operator==(const OfferBonusRealmModel&) const = default;
};

}  // namespace quorva
