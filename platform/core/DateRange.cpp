/*
 * Turns seconds since the epoch into a Date, or into none when they fall outside limits built on
 * kLastSecond.
 */
#include "platform/core/DateRange.h"

namespace platform {

std::optional<Date> DateRange::fromSeconds(double seconds) {
    // Negating the range test refuses NaN too, which fails both comparisons; converting it to an
    // integer count would be undefined.
    if (!(seconds >= -static_cast<double>(kLastSecond) && seconds <= static_cast<double>(kLastSecond)))
        return std::nullopt;
    return Date{} + std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(seconds));
}

std::optional<Date> DateRange::fromSystemSeconds(std::chrono::sys_seconds instant) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const std::int64_t seconds = instant.time_since_epoch().count();
    if (seconds < -kLastSecond + kDay || seconds > kLastSecond - kDay) return std::nullopt;
    return Date{} + std::chrono::duration_cast<Date::duration>(instant.time_since_epoch());
}

}  // namespace platform
