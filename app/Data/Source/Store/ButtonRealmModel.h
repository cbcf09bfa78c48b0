/*
 * Holds one outcome as plain values, with -1 marking numbers not yet set.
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

// Snapshot of an outcome of the offer; keyed "<marketId>_<pos>".
struct ButtonRealmModel {
    std::int64_t marketId = -1;
    std::string lib;
    double cote = -1.0;
    std::int64_t pos = -1;
    std::int64_t tendance = -1;
    std::int64_t status = -1;
    std::int64_t winner = -1;
    std::string team;
    // Only the full constructor derives this; a default-built object has an empty key until one is
    // assigned.
    std::string buttonId;

    ButtonRealmModel() = default;
    ButtonRealmModel(
        std::int64_t marketId, std::string lib, double cote, std::int64_t pos, std::int64_t tendance,
        std::int64_t status, std::int64_t winner, std::string team);

    static const platform::ObjectClass& objectClass();
    // Compares cote exactly, as a double, so a tiny rounding difference makes two snapshots
    // unequal.
    bool operator==(const ButtonRealmModel&) const = default;
};

}  // namespace quorva
