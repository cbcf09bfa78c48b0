#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Result.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TimeZoneError {
    enum class Kind {
        invalidName,  // not a zone name of the database ("Europe/Paris"), or one leaving its folder
        notFound,     // no such zone in the database
        unreadable,   // the file exists but cannot be read
        malformed,    // not a time-zone information file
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

// One zone of the system's time-zone database, read from its compiled file (the TZif format
// of RFC 8536, versions 1 to 4): the recorded transitions, then the zone's POSIX rule for the
// instants after the last one. Immutable once loaded, so it may be shared between threads.
class TimeZone {
public:
    static constexpr const char* kDefaultDatabaseDirectory = "/usr/share/zoneinfo";

    // The database folder: the TZDIR environment variable when set, else the default.
    static std::filesystem::path databaseDirectory();

    static Result<TimeZone, TimeZoneError> load(std::string_view name);
    static Result<TimeZone, TimeZoneError> load(std::string_view name, const std::filesystem::path& directory);
    // The zone from the bytes of its file.
    static Result<TimeZone, TimeZoneError> parse(std::string name, std::string_view tzif);

    const std::string& name() const { return m_name; }

    // Offset from UTC at that instant (positive east of Greenwich).
    std::chrono::seconds offset(Date instant) const;
    bool isDaylightSavingTime(Date instant) const;
    LocalDateTime localDateTime(Date instant) const;

private:
    struct LocalTimeType {
        std::int32_t utcOffset = 0;
        bool isDst = false;
    };
    // A POSIX "Mm.w.d/time" change: month, week (5 = last), weekday (0 = Sunday), seconds
    // after local midnight (may be negative or beyond a day).
    struct RuleDate {
        unsigned month = 1;
        unsigned week = 1;
        unsigned weekday = 0;
        std::int64_t secondsOfDay = 7200;
    };
    struct PosixRule {
        LocalTimeType standard;
        std::optional<LocalTimeType> daylight;
        RuleDate start;
        RuleDate end;
    };

    TimeZone() = default;
    LocalTimeType typeAt(std::int64_t unixSeconds) const;
    static std::optional<PosixRule> parsePosixRule(std::string_view text);
    static LocalTimeType ruleTypeAt(const PosixRule& rule, std::int64_t unixSeconds);

    std::string m_name;
    std::vector<std::int64_t> m_transitions;
    std::vector<std::uint8_t> m_transitionTypes;
    std::vector<LocalTimeType> m_types;
    std::optional<PosixRule> m_rule;
};

}  // namespace platform
