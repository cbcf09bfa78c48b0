#pragma once

#include "designsystem/core/DateFormatter.h"

#include "platform/core/Clock.h"

#include <memory>
#include <string>

namespace quorva {

// The calendar days of the date-sectioned lists in one time zone: the day an event falls on and
// the day's title ("AUJOURD’HUI", "DEMAIN", "LUNDI 14 DÉCEMBRE"). Today is the device clock's.
class OfferListDays {
public:
    OfferListDays(std::shared_ptr<const platform::ClockProtocol> clock, std::string timeZoneId);
    // The zone the device runs in: its TZ, else the system's.
    static std::string deviceTimeZoneId();

    // Midnight of the day of `date`; now when the calendar cannot form it.
    platform::Date day(platform::Date date) const;
    // The midnight after the day starting at `day`.
    platform::Date nextDay(platform::Date day) const { return this->day(day + std::chrono::hours(36)); }
    std::string title(platform::Date day) const;

private:
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    ZNTDesignSystem::DateFormatter m_key;
    const ZNTDesignSystem::DateFormatter& m_title;
};

}  // namespace quorva
