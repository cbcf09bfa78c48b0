#include "platform/time/TimeZone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

constexpr std::size_t kMaxFileSize = 512 * 1024;
constexpr std::size_t kMaxNameLength = 255;

TimeZoneError failure(TimeZoneError::Kind kind, std::string message) { return TimeZoneError{kind, std::move(message)}; }

// Database names are relative paths of plain components ("Europe/Paris", "Etc/GMT+1").
bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return false;
        for (char c : component) {
            const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '+' || c == '.';
            if (!allowed) return false;
        }
        start = end + 1;
    }
    return true;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool has(std::size_t count) const { return m_offset <= m_bytes.size() && m_bytes.size() - m_offset >= count; }
    std::size_t offset() const { return m_offset; }
    void skip(std::size_t count) { m_offset += count; }
    std::string_view take(std::size_t count) {
        const auto part = m_bytes.substr(m_offset, count);
        m_offset += count;
        return part;
    }
    std::uint8_t byte() { return static_cast<std::uint8_t>(m_bytes[m_offset++]); }
    std::int64_t bigEndian(std::size_t width) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = (value << 8) | byte();
        if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return static_cast<std::int64_t>(value);
    }
    std::string_view rest() const { return m_bytes.substr(std::min(m_offset, m_bytes.size())); }

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
};

struct Header {
    char version = 0;
    std::int64_t isutcnt = 0, isstdcnt = 0, leapcnt = 0, timecnt = 0, typecnt = 0, charcnt = 0;

    std::size_t dataSize(std::size_t timeSize) const {
        return static_cast<std::size_t>(timecnt) * timeSize + static_cast<std::size_t>(timecnt) +
               static_cast<std::size_t>(typecnt) * 6 + static_cast<std::size_t>(charcnt) +
               static_cast<std::size_t>(leapcnt) * (timeSize + 4) + static_cast<std::size_t>(isstdcnt) +
               static_cast<std::size_t>(isutcnt);
    }
};

std::optional<Header> readHeader(Reader& reader) {
    if (!reader.has(44) || reader.take(4) != "TZif") return std::nullopt;
    Header header;
    header.version = static_cast<char>(reader.byte());
    reader.skip(15);
    header.isutcnt = reader.bigEndian(4);
    header.isstdcnt = reader.bigEndian(4);
    header.leapcnt = reader.bigEndian(4);
    header.timecnt = reader.bigEndian(4);
    header.typecnt = reader.bigEndian(4);
    header.charcnt = reader.bigEndian(4);
    const bool sane = header.isutcnt >= 0 && header.isstdcnt >= 0 && header.leapcnt >= 0 && header.timecnt >= 0 &&
                      header.typecnt >= 1 && header.typecnt <= 256 && header.charcnt >= 0 &&
                      header.timecnt <= 100000 && header.leapcnt <= 10000 && header.charcnt <= 10000 &&
                      header.isutcnt <= header.typecnt && header.isstdcnt <= header.typecnt;
    if (!sane) return std::nullopt;
    return header;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day))
        .time_since_epoch()
        .count();
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// "[+-]hh[:mm[:ss]]" in seconds; hours up to 167 as POSIX extensions allow.
std::optional<std::int64_t> parseClock(std::string_view& text) {
    int sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') sign = -1;
        text.remove_prefix(1);
    }
    std::int64_t total = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != ':') break;
            text.remove_prefix(1);
        }
        std::size_t digits = 0;
        std::int64_t value = 0;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) && digits < 3) {
            value = value * 10 + (text[digits] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        text.remove_prefix(digits);
        if (part == 0 && value > 167) return std::nullopt;
        if (part > 0 && value > 59) return std::nullopt;
        total += value * (part == 0 ? 3600 : part == 1 ? 60 : 1);
    }
    return sign * total;
}

bool parseAbbreviation(std::string_view& text) {
    if (!text.empty() && text.front() == '<') {
        const auto close = text.find('>');
        if (close == std::string_view::npos || close < 4) return false;
        text.remove_prefix(close + 1);
        return true;
    }
    std::size_t length = 0;
    while (length < text.size() && std::isalpha(static_cast<unsigned char>(text[length]))) ++length;
    if (length < 3) return false;
    text.remove_prefix(length);
    return true;
}

std::optional<unsigned> parseNumber(std::string_view& text, unsigned maximum) {
    std::size_t digits = 0;
    unsigned value = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) && digits < 3) {
        value = value * 10 + static_cast<unsigned>(text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || value > maximum) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

}  // namespace

std::filesystem::path TimeZone::databaseDirectory() {
    if (const char* directory = std::getenv("TZDIR"); directory != nullptr && *directory != '\0') return directory;
    return kDefaultDatabaseDirectory;
}

Result<TimeZone, TimeZoneError> TimeZone::load(std::string_view name) { return load(name, databaseDirectory()); }

Result<TimeZone, TimeZoneError> TimeZone::load(std::string_view name, const std::filesystem::path& directory) {
    if (!isValidName(name)) {
        return err(failure(TimeZoneError::Kind::invalidName, "not a time-zone name: \"" + std::string(name) + "\""));
    }
    const std::filesystem::path path = directory / std::filesystem::path(std::string(name));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return err(failure(TimeZoneError::Kind::notFound,
                           "no time zone " + std::string(name) + " in " + directory.string()));
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize) {
        return err(failure(TimeZoneError::Kind::unreadable, "cannot read " + path.string()));
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return err(failure(TimeZoneError::Kind::unreadable, "cannot read " + path.string()));
    return parse(std::string(name), bytes);
}

Result<TimeZone, TimeZoneError> TimeZone::parse(std::string name, std::string_view tzif) {
    const auto malformed = [&name](const std::string& why) {
        return err(failure(TimeZoneError::Kind::malformed, "time zone " + name + ": " + why));
    };
    Reader reader(tzif);
    auto header = readHeader(reader);
    if (!header) return malformed("not a TZif file");
    std::size_t timeSize = 4;
    if (header->version >= '2') {
        // The first block holds 32-bit times only; the 64-bit block after it is authoritative.
        const std::size_t skipped = header->dataSize(4);
        if (!reader.has(skipped)) return malformed("truncated");
        reader.skip(skipped);
        header = readHeader(reader);
        if (!header) return malformed("second header missing");
        timeSize = 8;
    }
    if (!reader.has(header->dataSize(timeSize))) return malformed("truncated");

    TimeZone zone;
    zone.m_name = std::move(name);
    zone.m_transitions.reserve(static_cast<std::size_t>(header->timecnt));
    for (std::int64_t i = 0; i < header->timecnt; ++i) {
        const std::int64_t at = reader.bigEndian(timeSize);
        if (!zone.m_transitions.empty() && at <= zone.m_transitions.back()) return malformed("transitions out of order");
        zone.m_transitions.push_back(at);
    }
    for (std::int64_t i = 0; i < header->timecnt; ++i) {
        const std::uint8_t index = reader.byte();
        if (index >= header->typecnt) return malformed("transition to an unknown type");
        zone.m_transitionTypes.push_back(index);
    }
    for (std::int64_t i = 0; i < header->typecnt; ++i) {
        LocalTimeType type;
        type.utcOffset = static_cast<std::int32_t>(reader.bigEndian(4));
        type.isDst = reader.byte() != 0;
        reader.skip(1);  // abbreviation index
        if (type.utcOffset <= -89999 || type.utcOffset >= 93600) return malformed("offset out of range");
        zone.m_types.push_back(type);
    }
    reader.skip(header->dataSize(timeSize) - static_cast<std::size_t>(header->timecnt) * (timeSize + 1) -
                static_cast<std::size_t>(header->typecnt) * 6);

    if (timeSize == 8) {
        const std::string_view footer = reader.rest();
        if (footer.size() < 2 || footer.front() != '\n') return malformed("footer missing");
        const auto close = footer.find('\n', 1);
        if (close == std::string_view::npos) return malformed("footer unterminated");
        const std::string_view rule = footer.substr(1, close - 1);
        if (!rule.empty()) {
            zone.m_rule = parsePosixRule(rule);
            if (!zone.m_rule) return malformed("unsupported rule \"" + std::string(rule) + "\"");
        }
    }
    return ok(std::move(zone));
}

std::optional<TimeZone::PosixRule> TimeZone::parsePosixRule(std::string_view text) {
    PosixRule rule;
    if (!parseAbbreviation(text)) return std::nullopt;
    const auto standardOffset = parseClock(text);
    if (!standardOffset) return std::nullopt;
    rule.standard.utcOffset = static_cast<std::int32_t>(-*standardOffset);  // POSIX counts west as positive
    if (text.empty()) return rule;

    if (!parseAbbreviation(text)) return std::nullopt;
    LocalTimeType daylight{rule.standard.utcOffset + 3600, true};
    if (!text.empty() && text.front() != ',') {
        const auto daylightOffset = parseClock(text);
        if (!daylightOffset) return std::nullopt;
        daylight.utcOffset = static_cast<std::int32_t>(-*daylightOffset);
    }
    rule.daylight = daylight;

    // Only the month-week-day form is read; it is the one the database writes for its zones.
    for (RuleDate* date : {&rule.start, &rule.end}) {
        if (text.size() < 2 || text[0] != ',' || text[1] != 'M') return std::nullopt;
        text.remove_prefix(2);
        const auto month = parseNumber(text, 12);
        if (!month || *month == 0 || text.empty() || text.front() != '.') return std::nullopt;
        text.remove_prefix(1);
        const auto week = parseNumber(text, 5);
        if (!week || *week == 0 || text.empty() || text.front() != '.') return std::nullopt;
        text.remove_prefix(1);
        const auto weekday = parseNumber(text, 6);
        if (!weekday) return std::nullopt;
        date->month = *month;
        date->week = *week;
        date->weekday = *weekday;
        date->secondsOfDay = 7200;
        if (!text.empty() && text.front() == '/') {
            text.remove_prefix(1);
            const auto time = parseClock(text);
            if (!time) return std::nullopt;
            date->secondsOfDay = *time;
        }
    }
    if (!text.empty()) return std::nullopt;
    return rule;
}

TimeZone::LocalTimeType TimeZone::ruleTypeAt(const PosixRule& rule, std::int64_t unixSeconds) {
    if (!rule.daylight) return rule.standard;
    // The change instants of the year that holds this instant in standard time.
    const std::int64_t localDays = floorDiv(unixSeconds + rule.standard.utcOffset, 86400);
    const std::int64_t year = static_cast<int>(std::chrono::year_month_day(
                                                   std::chrono::sys_days(std::chrono::days(localDays)))
                                                   .year());
    const auto changeAt = [year](const RuleDate& date, std::int32_t offsetBefore) {
        const unsigned monthLength = static_cast<unsigned>(
            static_cast<unsigned>(std::chrono::year_month_day_last(std::chrono::year(static_cast<int>(year)) /
                                                                   std::chrono::month(date.month) /
                                                                   std::chrono::last)
                                      .day()));
        const std::int64_t first = daysFromCivil(year, date.month, 1);
        // 1970-01-01 was a Thursday (weekday 4).
        const unsigned firstWeekday = static_cast<unsigned>(((first % 7) + 7 + 4) % 7);
        unsigned day = 1 + (date.weekday + 7 - firstWeekday) % 7 + (date.week - 1) * 7;
        while (day > monthLength) day -= 7;
        return (first + day - 1) * 86400 + date.secondsOfDay - offsetBefore;
    };
    const std::int64_t start = changeAt(rule.start, rule.standard.utcOffset);
    const std::int64_t end = changeAt(rule.end, rule.daylight->utcOffset);
    const bool inDaylight = start < end ? (unixSeconds >= start && unixSeconds < end)
                                        : !(unixSeconds >= end && unixSeconds < start);
    return inDaylight ? *rule.daylight : rule.standard;
}

TimeZone::LocalTimeType TimeZone::typeAt(std::int64_t unixSeconds) const {
    if (m_transitions.empty() || unixSeconds < m_transitions.front()) {
        if (m_transitions.empty() && m_rule) return ruleTypeAt(*m_rule, unixSeconds);
        return m_types.front();
    }
    if (unixSeconds >= m_transitions.back() && m_rule) return ruleTypeAt(*m_rule, unixSeconds);
    const auto after = std::upper_bound(m_transitions.begin(), m_transitions.end(), unixSeconds);
    const auto index = static_cast<std::size_t>(after - m_transitions.begin()) - 1;
    return m_types[m_transitionTypes[index]];
}

std::chrono::seconds TimeZone::offset(Date instant) const {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    return std::chrono::seconds(typeAt(seconds).utcOffset);
}

bool TimeZone::isDaylightSavingTime(Date instant) const {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    return typeAt(seconds).isDst;
}

LocalDateTime TimeZone::localDateTime(Date instant) const {
    const std::int64_t local = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count() +
                               offset(instant).count();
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
