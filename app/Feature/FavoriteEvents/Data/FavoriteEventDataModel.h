#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>

namespace quorva {

// A favourite event as the sports offer uses it.
struct FavoriteEventDataModel {
    std::int64_t eventId = 0;
    std::int64_t sportId = 0;
    std::optional<platform::Date> eventValidityDate;

    bool operator==(const FavoriteEventDataModel&) const = default;
};

}  // namespace quorva
