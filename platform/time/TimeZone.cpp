/*
 * Turns instants into UTC offsets and wall-clock fields for one named zone. load() checks the form
 * of the name, asks ICU for the zone and wraps it in Rules, which copies of a TimeZone share. The
 * queries get their offsets from Rules::offsetsAt(), and localDateTime() adds the offset to the
 * instant and splits the sum as if it were UTC.
 */
#include "platform/time/TimeZone.h"

#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

constexpr std::size_t kMaxNameLength = 255;

// Database names are relative paths of plain components ("Europe/Paris", "Etc/GMT+1").
bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    // The end counts as a separator: in "Europe/Paris" the components start at 0 and 7, then start
    // becomes 13, past the size of 12, and the loop ends. An empty component, as in "a//b", is
    // refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return false;
        for (char c : component) {
            // The cast matters because isalnum is undefined for negative char values, which UTF-8
            // bytes can give.
            const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '+' || c == '.';
            if (!allowed) return false;
        }
        start = end + 1;
    }
    return true;
}

// Rounds down where C++ division rounds toward zero: -1 / 86400 is 0 with a remainder, so the
// result becomes -1. An exact -86400 / 86400 stays -1.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

struct TimeZone::Rules {
    std::unique_ptr<const icu::TimeZone> zone;

    // Raw and daylight offsets in milliseconds; ICU answers const calls from any thread.
    std::pair<std::int32_t, std::int32_t> offsetsAt(Date instant) const {
        // Whole seconds, as the offsets change on whole seconds.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch();
        const UDate date = static_cast<UDate>(std::chrono::duration_cast<std::chrono::milliseconds>(seconds).count());
        std::int32_t raw = 0;
        std::int32_t daylight = 0;
        UErrorCode status = U_ZERO_ERROR;
        // The false argument tells ICU that the date is UTC, not local time.
        zone->getOffset(date, false, raw, daylight, status);
        // A failed lookup reads as UTC without daylight saving.
        if (U_FAILURE(status)) return {0, 0};
        return {raw, daylight};
    }
};

TimeZone::TimeZone(std::string name, std::shared_ptr<const Rules> rules)
    : m_name(std::move(name)), m_rules(std::move(rules)) {}

Result<TimeZone, TimeZoneError> TimeZone::load(std::string_view name) {
    if (!isValidName(name)) {
        return err(TimeZoneError{TimeZoneError::Kind::invalidName, "not a time-zone name: \"" + std::string(name) + "\""});
    }
    const auto id = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    icu::UnicodeString resolved;
    // For a name it does not know, ICU returns its unknown zone rather than null, so the ID has to
    // be compared as well.
    if (!zone || zone->getID(resolved) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
        return err(TimeZoneError{TimeZoneError::Kind::notFound, "no time zone " + std::string(name)});
    }
    auto rules = std::make_shared<Rules>();
    rules->zone = std::move(zone);
    return ok(TimeZone(std::string(name), std::move(rules)));
}

std::chrono::seconds TimeZone::offset(Date instant) const {
    const auto [raw, daylight] = m_rules->offsetsAt(instant);
    // Paris in summer has 3600000 raw and 3600000 daylight, which gives 7200 seconds.
    return std::chrono::seconds((raw + daylight) / 1000);
}

bool TimeZone::isDaylightSavingTime(Date instant) const {
    return m_rules->offsetsAt(instant).second != 0;
}

LocalDateTime TimeZone::localDateTime(Date instant) const {
    const std::int64_t local = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count() +
                               offset(instant).count();
    // Rounding down keeps times before 1970 on the right day: a local value of -1 gives day -1 and
    // 86399 seconds, which is 23:59:59 on 1969-12-31.
    const std::int64_t days = floorDiv(local, 86400);
    const std::int64_t secondsOfDay = local - days * 86400;
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    LocalDateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<unsigned>(date.month());
    result.day = static_cast<unsigned>(date.day());
    result.hour = static_cast<int>(secondsOfDay / 3600);
    result.minute = static_cast<int>((secondsOfDay % 3600) / 60);
    result.second = static_cast<int>(secondsOfDay % 60);
    result.daysSince1970 = days;
    return result;
}

}  // namespace platform
