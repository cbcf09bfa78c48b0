/*
 * Holds a sport's number, label and position as plain values, compared member by member.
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

// Snapshot of a sport, shared by both carts.
struct SportsRealmModel {
    // Primary key, so the default -1 has to be replaced before storing; otherwise unset sports
    // would share one key.
    std::int64_t sportId = -1;
    std::string sport;
    std::int64_t sortOrder = -1;

    SportsRealmModel() = default;
    SportsRealmModel(std::int64_t sportId, std::string sport, std::int64_t sortOrder);

    static const platform::ObjectClass& objectClass();
    bool operator==(const SportsRealmModel&) const = default;
};

}  // namespace quorva
