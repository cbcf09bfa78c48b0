/*
 * Holds one competition as plain values, identified by compId.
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

// Snapshot of a competition, shared by both carts.
struct CompRealmModel {
    std::int64_t compId = -1;
    // Text, unlike the number in compId. The bets' link property of the same name refers to the
    // whole competition object and not to this string.
    std::string comp;
    std::int64_t compOrder = -1;
    std::int64_t sportRef = -1;
    std::string compFlag;

    // Declared explicitly because the constructor below would otherwise suppress the default one,
    // leaving no way to create an object from the field defaults.
    CompRealmModel() = default;
    CompRealmModel(
        std::int64_t compId, std::string comp, std::int64_t compOrder, std::int64_t sportRef,
        std::string compFlag);

    static const platform::ObjectClass& objectClass();
    bool operator==(const CompRealmModel&) const = default;
};

}  // namespace quorva
