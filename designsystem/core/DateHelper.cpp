/*
 * Chooses between a time and a day with month, by whether the date falls on the current calendar
 * day of a zone. "Now" comes from the clock or from the caller.
 */
#include "designsystem/core/DateHelper.h"

namespace ZNTDesignSystem {

// The zone member is declared before the formatter references, so it is already set when they are
// looked up with it.
DateHelper::DateHelper(std::shared_ptr<const platform::ClockProtocol> clock, std::string timeZoneId)
    : m_clock(std::move(clock)),
      m_timeZoneId(std::move(timeZoneId)),
      m_hourMinute(DateFormatter::hourMinute(m_timeZoneId)),
      m_dayMonth(DateFormatter::dayMonth(m_timeZoneId)) {}

bool DateHelper::isSameDay(platform::Date a, platform::Date b, const std::string& timeZoneId) {
    // Days are compared as text in the zone, year included. In Paris in winter, 22:30 and 23:30
    // UTC are 23:30 and 00:30, hence different days.
    const DateFormatter& day = DateFormatter::shared("yyyy-MM-dd", DateFormatter::kPosixLocale, timeZoneId);
    return day.string(a) == day.string(b);
}

bool DateHelper::isDateInToday(platform::Date date) const { return isSameDay(date, m_clock->date(), m_timeZoneId); }

std::string DateHelper::timeOrDayMonth(platform::Date date) const {
    return isDateInToday(date) ? m_hourMinute.string(date) : m_dayMonth.string(date);
}

std::string DateHelper::timeOrDayMonth(platform::Date date, platform::Date now, const std::string& timeZoneId) {
    return (isSameDay(date, now, timeZoneId) ? DateFormatter::hourMinute(timeZoneId) : DateFormatter::dayMonth(timeZoneId))
        .string(date);
}

}  // namespace ZNTDesignSystem
