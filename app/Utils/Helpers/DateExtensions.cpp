/*
 * Moves a date within its local day by breaking it into calendar fields, changing the time fields
 * and composing it again. localComponents() and dateOf() are the two halves of that trip, and a
 * failure in either makes setting() return nothing.
 */
#include "app/Utils/Helpers/DateExtensions.h"

#include <ctime>

namespace quorva::DateExtensions {
namespace {

std::optional<std::tm> localComponents(platform::Date date) {
    // Floor rather than truncation: half a second before 1970 belongs to second -1, not to second
    // 0.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
    std::tm tm{};
    if (localtime_r(&time, &tm) == nullptr) {
        return std::nullopt;
    }
    return tm;
}

std::optional<platform::Date> dateOf(std::tm tm, int millisecond) {
    // Has mktime work out daylight saving anew, since the flag copied from the original time may
    // not hold at the new hour.
    tm.tm_isdst = -1;
    const std::time_t time = std::mktime(&tm);
    if (time == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(time) + std::chrono::milliseconds(millisecond);
}

}  // namespace

std::optional<platform::Date> setting(platform::Date date, int hour, int minute, int second, int millisecond) {
    auto tm = localComponents(date);
    if (!tm) {
        return std::nullopt;
    }
    tm->tm_hour = hour;
    tm->tm_min = minute;
    tm->tm_sec = second;
    return dateOf(*tm, millisecond);
}

std::optional<platform::Date> startOfDay(platform::Date date) { return setting(date, 0, 0, 0, 0); }

std::optional<platform::Date> endOfDay(platform::Date date) { return setting(date, 23, 59, 59, 999); }

// Subtracts 3600 elapsed seconds, whatever the local clock does.
std::optional<platform::Date> oneHourEarlier(platform::Date date) { return date - std::chrono::hours(1); }

platform::Date dayMonthYearOnly(platform::Date date, platform::Date now) {
    auto tm = localComponents(date);
    if (!tm) {
        return now;
    }
    std::tm day{};
    day.tm_year = tm->tm_year;
    day.tm_mon = tm->tm_mon;
    day.tm_mday = tm->tm_mday;
    return dateOf(day, 0).value_or(now);
}

}  // namespace quorva::DateExtensions
