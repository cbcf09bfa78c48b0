/*
 * Records that a competition of a given type is a favourite, together with the time the object was
 * created.
 */
#pragma once

#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A favourite competition; `type` is the raw FavoriteCompetitionType.
struct FavoriteCompetitionRealmModel : UuidRealmObject {
    std::int64_t type = -1;
    std::int64_t compId = -1;
    // Evaluated anew for each object built without an explicit date, so two favourites made one
    // after the other normally differ here. Equality includes this field and the base, so compare
    // type and compId to find the same competition.
    platform::Date creationDate = std::chrono::system_clock::now();

    FavoriteCompetitionRealmModel() = default;
    FavoriteCompetitionRealmModel(std::int64_t type, std::int64_t compId);

    static const platform::ObjectClass& objectClass();
    bool operator==(const FavoriteCompetitionRealmModel&) const = default;
};

}  // namespace quorva
