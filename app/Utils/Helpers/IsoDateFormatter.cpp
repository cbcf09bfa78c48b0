/*
 * Converts between fixed-width ISO-8601 text and instants of the clock. Parsing runs through a
 * chain of checks (length and punctuation, digits, field ranges, calendar, clock range) and the
 * first that fails gives no value. Formatting goes the other way, splitting an instant into a UTC
 * day and a time of day. Neither direction keeps state.
 */
#include "app/Utils/Helpers/IsoDateFormatter.h"

#include <chrono>
#include <cstdio>

namespace quorva {

namespace {

// Reads `count` decimal digits at `pos`; none when one is not a digit.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t count) {
    // Indexes without a bounds check, so the caller must already know that pos + count lies inside
    // the text.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<platform::Date> IsoDateFormatter::date(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.SSS+HHMM
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.ddd?dddd";
    // The shape is 28 characters long, and this equality is what makes the fixed positions read
    // below valid.
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] == 'd' || kShape[i] == '?') continue;
        if (text[i] != kShape[i]) return std::nullopt;
    }
    if (text[23] != '+' && text[23] != '-') return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    const auto millis = digits(text, 20, 3), zoneHours = digits(text, 24, 2), zoneMinutes = digits(text, 26, 2);
    if (!year || !month || !day || !hour || !minute || !second || !millis || !zoneHours || !zoneMinutes) {
        return std::nullopt;
    }
    // A leap second written as 60 is refused; month and day are left to the calendar check below.
    if (*hour > 23 || *minute > 59 || *second > 59 || *zoneHours > 23 || *zoneMinutes > 59) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                          std::chrono::day(static_cast<unsigned>(*day))};
    // Catches days that do not exist, such as 2023-02-29.
    if (!ymd.ok()) return std::nullopt;
    const auto offset = std::chrono::hours(*zoneHours) + std::chrono::minutes(*zoneMinutes);
    const auto local = std::chrono::sys_days(ymd) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
                       std::chrono::seconds(*second) + std::chrono::milliseconds(*millis);
    // The offset is how far local time runs ahead of UTC: 18:30 at +0100 becomes 17:30.
    const auto utc = text[23] == '+' ? local - offset : local + offset;
    // The clock counts nanoseconds: an instant before 1677 or after 2262 would overflow it.
    if (utc < std::chrono::ceil<std::chrono::milliseconds>(platform::Date::min()) ||
        utc > std::chrono::floor<std::chrono::milliseconds>(platform::Date::max())) {
        return std::nullopt;
    }
    return std::chrono::time_point_cast<platform::Date::duration>(utc);
}

std::string IsoDateFormatter::string(platform::Date date) {
    // Rounding down, not toward zero, keeps instants before 1970 right: -1 ms falls on 1969-12-31
    // at 23:59:59.999 rather than giving a negative time of day.
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(millis);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss time{millis - days};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d+0000", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return text;
}

}  // namespace quorva
