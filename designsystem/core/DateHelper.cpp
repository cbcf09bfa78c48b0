#include "designsystem/core/DateHelper.h"

namespace ZNTDesignSystem {

DateHelper::DateHelper(std::shared_ptr<const platform::ClockProtocol> clock, std::string timeZoneId)
    : m_clock(std::move(clock)),
      m_hourMinute(DateFormatter::hourMinute(timeZoneId)),
      m_dayMonth(DateFormatter::dayMonth(timeZoneId)),
      m_day("yyyy-MM-dd", DateFormatter::kPosixLocale, timeZoneId) {}

bool DateHelper::isDateInToday(platform::Date date) const {
    return m_day.string(date) == m_day.string(m_clock->date());
}

std::string DateHelper::timeOrDayMonth(platform::Date date) const {
    return isDateInToday(date) ? m_hourMinute.string(date) : m_dayMonth.string(date);
}

}  // namespace ZNTDesignSystem
