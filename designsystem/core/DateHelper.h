#pragma once

#include "designsystem/core/DateFormatter.h"

#include "platform/core/Clock.h"

#include <memory>
#include <string>

namespace ZNTDesignSystem {

// "14h05" for a moment of today, "03/07" for any other day (no year).
class DateHelper {
public:
    // The clock says what "today" is; the zone says where the day starts and ends.
    DateHelper(std::shared_ptr<const platform::ClockProtocol> clock, std::string timeZoneId);

    std::string timeOrDayMonth(platform::Date date) const;
    bool isDateInToday(platform::Date date) const;

    // The same with "now" given, such as the server's time.
    static std::string timeOrDayMonth(platform::Date date, platform::Date now, const std::string& timeZoneId);
    // Both instants fall on one calendar day of the zone.
    static bool isSameDay(platform::Date a, platform::Date b, const std::string& timeZoneId);

    const DateFormatter& hourMinuteFormatter() const { return m_hourMinute; }
    const DateFormatter& dayMonthFormatter() const { return m_dayMonth; }

private:
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    std::string m_timeZoneId;
    const DateFormatter& m_hourMinute;
    const DateFormatter& m_dayMonth;
};

}  // namespace ZNTDesignSystem
