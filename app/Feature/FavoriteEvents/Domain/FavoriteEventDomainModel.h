#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>

namespace quorva {

// A favourite event as the screens see it: the event, its sport and the end time last seen
// in the offer.
struct FavoriteEventDomainModel {
    std::int64_t eventId = 0;
    std::int64_t sportId = 0;
    std::optional<platform::Date> eventValidityDate;

    bool operator==(const FavoriteEventDomainModel&) const = default;
};

}  // namespace quorva
