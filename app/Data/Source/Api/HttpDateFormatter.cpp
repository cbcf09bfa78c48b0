/*
 * Formats a point in time as GMT date text from calendar fields and fixed English name tables, so
 * the process locale has no effect on it.
 */
#include "app/Data/Source/Api/HttpDateFormatter.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace quorva {

const HttpDateFormatter& HttpDateFormatter::shared() {
    static const HttpDateFormatter formatter;
    return formatter;
}

std::string HttpDateFormatter::string(platform::Date date) const {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Flooring drops the fraction downwards, before 1970 too: half a second before the epoch
    // becomes -1, not 0.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(date));
    std::tm utc{};
    // gmtime_r fills the local utc, so concurrent calls on the shared instance do not disturb each
    // other.
    gmtime_r(&seconds, &utc);
    char text[40];
    std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[static_cast<std::size_t>(utc.tm_wday)],
                  utc.tm_mday, kMonths[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour,
                  utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace quorva
