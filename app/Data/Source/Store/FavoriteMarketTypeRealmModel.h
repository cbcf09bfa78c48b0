/*
 * Marks a market type as a favourite by the existence of an object with its id.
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

// A market type the player starred.
struct FavoriteMarketTypeRealmModel {
    std::int64_t id = -1;

    FavoriteMarketTypeRealmModel() = default;
    // Not explicit, so a plain integer converts to a model wherever one is expected.
    FavoriteMarketTypeRealmModel(std::int64_t id);

    static const platform::ObjectClass& objectClass();
    bool operator==(const FavoriteMarketTypeRealmModel&) const = default;
};

}  // namespace quorva
