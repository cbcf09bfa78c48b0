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

// One line of a pool-game grid; `events` holds "key:label,label" entries
// (TombraSportsBetLineFormat).
struct TombraSportsBetRealmModel : UuidRealmObject {
    std::vector<std::string> events;
    platform::Date creationDate{};
    std::string quickPickMode;

    static const platform::ObjectClass& objectClass();
    bool operator==(const TombraSportsBetRealmModel&) const = default;
};

}  // namespace quorva
