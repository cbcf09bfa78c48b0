#pragma once

#include "platform/core/Clock.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ZNTDesignSystem {

// A date formatter with a Unicode pattern, an explicit locale and an explicit time zone, so
// texts do not depend on the machine's settings: ("EEEE d MMMM", "fr_FR", "Europe/Paris")
// gives "samedi 3 juillet".
class DateFormatter {
public:
    static constexpr const char* kFrenchLocale = "fr_FR";
    static constexpr const char* kPosixLocale = "en_US_POSIX";

    DateFormatter(std::string pattern, std::string localeId, std::string timeZoneId);
    ~DateFormatter();
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;

    const std::string& pattern() const { return m_pattern; }
    const std::string& timeZoneId() const { return m_timeZoneId; }

    std::string string(platform::Date date) const;
    // Absent when the text does not match the pattern.
    std::optional<platform::Date> date(const std::string& text) const;

    // The machine's time zone, as an Olson id ("Europe/Paris"); what the app uses by default.
    static std::string systemTimeZoneId();

    // The app's shared date formats, one object per name made on first use, in the device's
    // time zone; a screen given another zone (its tests) gets one object per name and zone.
    // "05/03 09h07".
    static const DateFormatter& dayMonthHourMinute(const std::string& timeZoneId = {});
    // "05/03".
    static const DateFormatter& dayMonth(const std::string& timeZoneId = {});
    // "09h07".
    static const DateFormatter& hourMinute(const std::string& timeZoneId = {});
    // "jeudi 05 mars".
    static const DateFormatter& weekdayDayMonth(const std::string& timeZoneId = {});
    // "jeu. 05 mars".
    static const DateFormatter& shortWeekdayDayMonth(const std::string& timeZoneId = {});
    // "mars 2026".
    static const DateFormatter& monthYear(const std::string& timeZoneId = {});
    // "05/03/2026".
    static const DateFormatter& dayMonthYear(const std::string& timeZoneId = {});
    // "05/03/26".
    static const DateFormatter& shortDayMonthYear(const std::string& timeZoneId = {});

    // One object per pattern, locale and zone (the device's when empty), kept for the process.
    static const DateFormatter& shared(const std::string& pattern, const std::string& localeId,
                                       const std::string& timeZoneId = {});

private:
    struct Impl;
    // Made at first use: a screen holds formatters it may never use, and the first ICU format
    // of a process loads the locale's data.
    Impl& implLocked() const;

    std::string m_pattern;
    std::string m_localeId;
    std::string m_timeZoneId;
    mutable std::mutex m_mutex;  // ICU date formats keep a mutable calendar.
    mutable std::unique_ptr<Impl> m_impl;
};

}  // namespace ZNTDesignSystem
