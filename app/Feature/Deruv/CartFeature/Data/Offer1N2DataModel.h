#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// Snapshot of an event row of the offer database, as a cart bet keeps it.
struct Offer1N2DataModel {
    std::int64_t eventId = 0;
    std::optional<platform::Date> startTs;
    // End of betting on the event.
    platform::Date finTs{};
    std::int64_t compRef = 0;
    std::string match;
    std::int64_t sportId = 0;
    std::optional<std::int64_t> statId;

    bool operator==(const Offer1N2DataModel&) const = default;
};

}  // namespace quorva
