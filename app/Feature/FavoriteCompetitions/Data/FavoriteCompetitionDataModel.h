#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>

namespace quorva {

// Stored as its raw value; any other stored value is not a type.
enum class FavoriteCompetitionType : std::int64_t {
    // A competition of the offer, with its id.
    actual = 0,
    // The grouped top-football entry, without competition id.
    topFoot = 1,
};

struct FavoriteCompetitionDataModel {
    FavoriteCompetitionType type = FavoriteCompetitionType::actual;
    std::optional<std::int64_t> compId;
    platform::Date creationDate{};

    bool operator==(const FavoriteCompetitionDataModel&) const = default;
};

}  // namespace quorva
