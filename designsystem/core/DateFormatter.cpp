/*
 * Formats and parses dates with ICU under a fixed pattern, locale and time zone. The ICU object is
 * made on first use and is then reached under the formatter's own mutex. The named formats go
 * through shared(), which keeps one formatter per pattern, locale and zone behind a separate
 * mutex. A pattern that ICU refuses leaves the formatter without a format, so formatting gives an
 * empty string and parsing gives nothing.
 */
#include "designsystem/core/DateFormatter.h"

#include "designsystem/core/IcuText.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <tuple>

namespace ZNTDesignSystem {

// Keeps ICU types out of the header. The pointer stays null when ICU could not build the format.
struct DateFormatter::Impl {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

namespace {

// ICU counts milliseconds from 1970, so this relies on the date's clock having the same epoch.
// Anything finer than a millisecond is dropped.
UDate toUDate(platform::Date date) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count());
}

}  // namespace

DateFormatter::DateFormatter(std::string pattern, std::string localeId, std::string timeZoneId)
    : m_pattern(std::move(pattern)), m_localeId(std::move(localeId)), m_timeZoneId(std::move(timeZoneId)) {}

// Defined here because Impl must be a complete type where the unique_ptr destroys it.
DateFormatter::~DateFormatter() = default;

// The caller must hold m_mutex, as this fills m_impl. Impl is stored before the format is tried,
// so a failure is remembered and not retried at each call.
DateFormatter::Impl& DateFormatter::implLocked() const {
    if (m_impl) return *m_impl;
    m_impl = std::make_unique<Impl>();
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(IcuText::fromUtf8(m_pattern),
                                                          icu::Locale(m_localeId.c_str()), status);
    if (U_SUCCESS(status)) {
        // An unknown zone id gives ICU's "Etc/Unknown", which behaves as GMT.
        format->adoptTimeZone(icu::TimeZone::createTimeZone(IcuText::fromUtf8(m_timeZoneId)));
        // Without this, ICU would roll impossible dates over: 31/02/2026 would be read as 3 March
        // instead of being refused.
        format->setLenient(false);
        m_impl->format = std::move(format);
    }
    return *m_impl;
}

std::string DateFormatter::string(platform::Date date) const {
    // Held through the formatting itself, not just the creation, since ICU works in the format's
    // calendar.
    std::lock_guard lock(m_mutex);
    const auto& format = implLocked().format;
    if (!format) {
        return {};
    }
    icu::UnicodeString text;
    format->format(toUDate(date), text);
    return IcuText::toUtf8(text);
}

std::optional<platform::Date> DateFormatter::date(const std::string& text) const {
    std::lock_guard lock(m_mutex);
    const auto& format = implLocked().format;
    if (!format) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Fields that the pattern lacks take ICU's defaults: "05/03" read with "dd/MM" falls in 1970.
    const UDate parsed = format->parse(IcuText::fromUtf8(text), status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return platform::Date{} + std::chrono::duration_cast<platform::Date::duration>(
                                   std::chrono::milliseconds(static_cast<long long>(parsed)));
}

std::string DateFormatter::systemTimeZoneId() {
    // ICU hands over ownership of the detected zone.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    zone->getID(id);
    return IcuText::toUtf8(id);
}

const DateFormatter& DateFormatter::shared(const std::string& pattern, const std::string& localeId,
                                           const std::string& timeZoneId) {
    // Read once, so a change of the machine's zone while the process runs is not followed.
    static const std::string deviceZone = systemTimeZoneId();
    static std::mutex mutex;
    // Never erased: callers keep references for the life of the process.
    static std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<DateFormatter>> formatters;
    // Resolved before the lookup, so an empty zone and the device zone given by name share one
    // formatter.
    const std::string& zone = timeZoneId.empty() ? deviceZone : timeZoneId;
    std::lock_guard lock(mutex);
    // Looking up a new key inserts a null slot, filled next under the same lock. The formatter
    // lives on the heap, so references to it survive later insertions.
    auto& slot = formatters[{pattern, localeId, zone}];
    if (!slot) slot = std::make_unique<DateFormatter>(pattern, localeId, zone);
    return *slot;
}

const DateFormatter& DateFormatter::dayMonthHourMinute(const std::string& timeZoneId) {
    // The quotes make h a literal letter; bare, it would be the 12-hour field.
    return shared("dd/MM HH'h'mm", kPosixLocale, timeZoneId);
}

const DateFormatter& DateFormatter::dayMonth(const std::string& timeZoneId) {
    return shared("dd/MM", kPosixLocale, timeZoneId);
}

const DateFormatter& DateFormatter::hourMinute(const std::string& timeZoneId) {
    return shared("HH'h'mm", kPosixLocale, timeZoneId);
}

const DateFormatter& DateFormatter::weekdayDayMonth(const std::string& timeZoneId) {
    // Day and month names come from the locale, hence French here rather than POSIX.
    return shared("EEEE dd MMMM", kFrenchLocale, timeZoneId);
}

const DateFormatter& DateFormatter::shortWeekdayDayMonth(const std::string& timeZoneId) {
    return shared("E dd MMM", kFrenchLocale, timeZoneId);
}

const DateFormatter& DateFormatter::monthYear(const std::string& timeZoneId) {
    return shared("MMMM yyyy", kFrenchLocale, timeZoneId);
}

const DateFormatter& DateFormatter::dayMonthYear(const std::string& timeZoneId) {
    // Digits only: the locale changes nothing but is fixed so the machine's cannot.
    return shared("dd/MM/yyyy", kPosixLocale, timeZoneId);
}

const DateFormatter& DateFormatter::shortDayMonthYear(const std::string& timeZoneId) {
    return shared("dd/MM/yy", kPosixLocale, timeZoneId);
}

}  // namespace ZNTDesignSystem
