#pragma once

#include "app/Data/Source/Store/TombraSportsBetRealmModel.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The pool-game grid the player is filling, keyed by its draw number.
struct TombraSportsDraftRealmModel {
    std::int64_t numtirInterne = -1;
    std::vector<TombraSportsBetRealmModel> bets;
    std::string selectedBetId;
    platform::Date expirationDate{};

    static const platform::ObjectClass& objectClass();
    bool operator==(const TombraSportsDraftRealmModel&) const = default;
};

}  // namespace quorva
