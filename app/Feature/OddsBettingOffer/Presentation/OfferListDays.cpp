/*
 * Cuts a date down to the midnight of its day in one time zone, and compares such midnights to
 * title a day.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"

#include "app/Utils/Resources/R.h"

#include "designsystem/core/TextCase.h"

namespace quorva {

std::string OfferListDays::deviceTimeZoneId() {
    // The zone the rows' "Fin de valid." times are written in too.
    return ZNTDesignSystem::DateFormatter::systemTimeZoneId();
}

OfferListDays::OfferListDays(std::shared_ptr<const platform::ClockProtocol> clock, std::string timeZoneId)
    : m_clock(std::move(clock)),
      m_key("yyyy-MM-dd", ZNTDesignSystem::DateFormatter::kPosixLocale, timeZoneId),
      m_title(ZNTDesignSystem::DateFormatter::weekdayDayMonth(timeZoneId)) {}

platform::Date OfferListDays::day(platform::Date date) const {
    // Writing the day as text and reading it back drops the time: 20:00 on 3 December becomes
    // "2026-12-03", then that day's midnight.
    return m_key.date(m_key.string(date)).value_or(m_clock->date());
}

std::string OfferListDays::title(platform::Date day) const {
    const auto today = this->day(m_clock->date());
    std::string title;
    // Equality works between midnights only, so `day` must be a result of day() or nextDay().
    if (day == today) {
        title = R::string::openBets::openBetsSectionTitleToday();
    } else if (day == nextDay(today)) {
        title = R::string::openBets::openBetsSectionTitleTomorrow();
    } else {
        title = m_title.string(day);
    }
    return ZNTDesignSystem::uppercased(title, ZNTDesignSystem::DateFormatter::kFrenchLocale);
}

}  // namespace quorva
