#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Result.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct TimeZoneError {
    enum class Kind {
        invalidName,  // not a zone name of the database ("Europe/Paris")
        notFound,     // no such zone in the database
    };

    Kind kind = Kind::notFound;
    std::string message;

    bool operator==(const TimeZoneError&) const = default;
};

// A calendar date and wall-clock time in one zone.
struct LocalDateTime {
    int year = 1970;
    unsigned month = 1;  // 1 to 12
    unsigned day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Days from 1970-01-01 to this date, on the calendar (not a count of 24-hour periods).
    std::int64_t daysSince1970 = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// One zone of the time-zone database ICU carries. Immutable once loaded, so it may be shared
// between threads.
class TimeZone {
public:
    static Result<TimeZone, TimeZoneError> load(std::string_view name);

    const std::string& name() const { return m_name; }

    // Offset from UTC at that instant (positive east of Greenwich).
    std::chrono::seconds offset(Date instant) const;
    bool isDaylightSavingTime(Date instant) const;
    LocalDateTime localDateTime(Date instant) const;

private:
    struct Rules;

    TimeZone(std::string name, std::shared_ptr<const Rules> rules);

    std::string m_name;
    std::shared_ptr<const Rules> m_rules;
};

}  // namespace platform
