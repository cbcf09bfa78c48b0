#pragma once

#include "platform/core/Clock.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

// Dates count nanoseconds in 64 bits: about the years 1678 to 2262. Values read from outside
// are checked here before they become a Date, as a conversion past the range wraps silently.
class DateRange {
public:
    // Whole seconds on either side of 1970 that a Date holds, less one for the fraction: the
    // bounds fromSeconds takes, for a query that must pick the same values.
    static constexpr std::int64_t kLastSecond =
        std::chrono::duration_cast<std::chrono::seconds>(Date::duration::max()).count() - 1;

    // Seconds since 1970 as a Date; none for NaN, infinities and values past the range.
    static std::optional<Date> fromSeconds(double seconds);
    // The instant, when it and a day on either side of it fit (a zone shifts a wall-clock
    // minute by less than that).
    static std::optional<Date> fromSystemSeconds(std::chrono::sys_seconds instant);
};

}  // namespace platform
