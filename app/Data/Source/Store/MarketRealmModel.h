/*
 * Holds one market by value, with the event it belongs to given as a number and not as a link.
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

// Snapshot of a market of the offer.
struct MarketRealmModel {
    // Matches no link in the schema, so deleting the event's offer does not change this value.
    std::int64_t eventId = -1;
    std::string lib;
    std::string handicap;
    std::int64_t pariTypeRef = -1;
    std::int64_t statusRef = -1;
    // Primary key; it starts at -1 like the other numbers, so it must be set before the object
    // stands for a particular market.
    std::int64_t marketId = -1;
    std::int64_t indexList = -1;
    std::string authorizationExclusion;
    std::int64_t pos = -1;
    bool isBoostEnabled = false;

    MarketRealmModel() = default;
    MarketRealmModel(
        std::int64_t eventId, std::string lib, std::string handicap, std::int64_t pariTypeRef,
        std::int64_t statusRef, std::int64_t marketId, std::int64_t indexList,
        std::string authorizationExclusion, std::int64_t pos, bool isBoostEnabled);

    static const platform::ObjectClass& objectClass();
    bool operator==(const MarketRealmModel&) const = default;
};

}  // namespace quorva
