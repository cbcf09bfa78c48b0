/*
 * Converts between instants and the wall-clock minutes of one time zone; the way back checks the
 * fields, places them as if they were UTC and then takes off the zone's offset.
 */
#include "platform/notifications/NotificationCalendar.h"

#include "platform/core/DateRange.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

NotificationTriggerComponents NotificationCalendar::components(Date instant) const {
    const LocalDateTime local = m_zone.localDateTime(instant);
    return {local.year, local.month, local.day, local.hour, local.minute};
}

std::optional<Date> NotificationCalendar::date(const NotificationTriggerComponents& components) const {
    using namespace std::chrono;
    const year_month_day day{year{components.year}, month{components.month}, std::chrono::day{components.day}};
    if (!day.ok() || components.hour < 0 || components.hour > 23 || components.minute < 0 || components.minute > 59)
        return std::nullopt;
    const auto placed =
        DateRange::fromSystemSeconds(sys_days{day} + hours{components.hour} + minutes{components.minute});
    if (!placed) return std::nullopt;
    const Date asUtc = *placed;
    // The offset at the guess, then at the corrected guess, settles every zone with one
    // change at a time.
    Date guess = asUtc - m_zone.offset(asUtc);
    // With an offset that goes from +1 h to +2 h at 01:00 UTC, local 01:30 first gives 23:30 UTC
    // of the day before, then the right 00:30 UTC.
    guess = asUtc - m_zone.offset(guess);
    return guess;
}

}  // namespace platform
