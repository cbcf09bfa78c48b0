/*
 * Describes one event of the offer as a flat value that the object store can hold. Members start
 * at the undefined values of RealmUndefinable, so an unset field reads back as absent.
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

// Snapshot of an event of the offer.
struct Offer1N2RealmModel {
    std::int64_t eventId = -1;
    platform::Date startTs{};
    platform::Date finTs{};
    std::int64_t compRef = -1;
    std::int64_t sportId = -1;
    std::string match;
    // RealmConfiguration::migrate writes this same -1 into events stored before the field existed.
    std::int64_t statId = -1;

    Offer1N2RealmModel() = default;
    Offer1N2RealmModel(
        std::int64_t eventId, platform::Date startTs, platform::Date finTs, std::int64_t compRef,
        std::int64_t sportId, std::string match, std::int64_t statId);

    static const platform::ObjectClass& objectClass();
    bool operator==(const Offer1N2RealmModel&) const = default;
};

}  // namespace quorva
