/*
 * Holds a favourite event by its number, its sport and a validity date.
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

// A favourite event of the player.
struct FavoriteEventRealmModel {
    std::int64_t eventId = -1;
    std::int64_t sportId = -1;
    // Value-initialised when no date is given, unlike the creation date of a favourite
    // competition, which defaults to the current time.
    platform::Date eventValidityDate{};

    FavoriteEventRealmModel() = default;
    FavoriteEventRealmModel(std::int64_t eventId, std::int64_t sportId, platform::Date eventValidityDate);

    static const platform::ObjectClass& objectClass();
    // Compares the sport and date as well as the key, so equal event numbers alone are not enough.
    bool operator==(const FavoriteEventRealmModel&) const = default;
};

}  // namespace quorva
