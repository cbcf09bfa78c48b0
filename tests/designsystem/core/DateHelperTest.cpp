/*
 * Checks the choice between a time and a day with month, and the custom date patterns beneath it.
 * The fixture drives a helper from a manual clock fixed to a Paris afternoon, while the static
 * variant receives "now" as an argument. In both, what counts is whether the two instants share a
 * calendar day in the given zone. The remaining tests format and parse with patterns of their own,
 * in French or in the POSIX locale.
 */
#include "designsystem/core/DateFormatter.h"
#include "designsystem/core/DateHelper.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <chrono>
#include <memory>

namespace ZNTDesignSystem {
namespace {

using namespace std::chrono;

// Builds an instant from UTC fields, so that expected Paris texts are one hour ahead in winter and
// two in summer.
platform::Date utc(int y, unsigned m, unsigned d, int h, int min) {
    return platform::Date(sys_days(year{y} / month{m} / day{d}) + hours(h) + minutes(min));
}

class DateHelperTest : public ::testing::Test {
protected:
    // Friday 3 July 2026, 14:05 in Paris (UTC+2).
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(utc(2026, 7, 3, 12, 5));
    // Shares the clock with the test, so moving the clock changes what the helper takes for today.
    // Members are initialised in declaration order, so the clock has to be declared first.
    DateHelper helper{clock, "Europe/Paris"};
};

TEST_F(DateHelperTest, TimeOfDay_WhenTheDateIsToday) {
    EXPECT_EQ(helper.timeOrDayMonth(utc(2026, 7, 3, 12, 5)), "14h05");
    // 00:30 in Paris is still the 2nd in UTC: the zone decides what "today" is.
    EXPECT_EQ(helper.timeOrDayMonth(utc(2026, 7, 2, 22, 30)), "00h30");
    // The last minute of the same Paris day: 21:59 UTC is 23:59 there, so the time is still shown.
    EXPECT_EQ(helper.timeOrDayMonth(utc(2026, 7, 3, 21, 59)), "23h59");
}

TEST_F(DateHelperTest, DayAndMonth_WhenTheDateIsAnotherDay) {
    // 22:30 UTC on the 1st is 00:30 on the 2nd in Paris, so the text carries the zone's day and
    // not the UTC one.
    EXPECT_EQ(helper.timeOrDayMonth(utc(2026, 7, 1, 22, 30)), "02/07");
    EXPECT_EQ(helper.timeOrDayMonth(utc(2026, 7, 3, 22, 0)), "04/07");
    // Same day and month, one year earlier: the year is part of the comparison, so this is not
    // today.
    EXPECT_EQ(helper.timeOrDayMonth(utc(2025, 7, 3, 12, 5)), "03/07");
}

TEST_F(DateHelperTest, TodayFollowsTheClock) {
    // The clock moves to 10:00 on 4 July in Paris, and the date that read as a time before now
    // reads as a day, with the same helper object.
    clock->setDate(utc(2026, 7, 4, 8, 0));
    EXPECT_EQ(helper.timeOrDayMonth(utc(2026, 7, 3, 12, 5)), "03/07");
}

TEST(DateFormatter, FrenchDayAndMonthNames_WhateverTheMachineLocale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale previous = icu::Locale::getDefault();
    // An English default would expose a formatter that ignores its own locale. The default is
    // shared by the whole process and is restored at the end of the test.
    icu::Locale::setDefault(icu::Locale("en_US"), status);

    const DateFormatter months("MMMM", DateFormatter::kFrenchLocale, "Europe/Paris");
    const char* monthNames[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    for (unsigned m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // Noon on the 15th stays in the same month in any zone, so only the month name is under
        // test. The array starts at 0 and months at 1.
        EXPECT_EQ(months.string(utc(2026, m, 15, 12, 0)), monthNames[m - 1]);
    }
    const DateFormatter days("EEEE", DateFormatter::kFrenchLocale, "Europe/Paris");
    // 6 July 2026 is a Monday.
    const char* dayNames[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        // The seven days from 6 to 12 July 2026 run from Monday to Sunday, in the order of the
        // array.
        EXPECT_EQ(days.string(utc(2026, 7, 6 + static_cast<unsigned>(d), 12, 0)), dayNames[d]);
    }
    // Text between single quotes in the pattern is written as it stands, and HH is the 24-hour
    // clock, so 12:05 UTC comes out as 14:05.
    const DateFormatter full("EEEE d MMMM yyyy 'à' HH:mm", DateFormatter::kFrenchLocale, "Europe/Paris");
    EXPECT_EQ(full.string(utc(2026, 7, 3, 12, 5)), "vendredi 3 juillet 2026 à 14:05");
    const DateFormatter abbreviated("EEE d MMM", DateFormatter::kFrenchLocale, "Europe/Paris");
    EXPECT_EQ(abbreviated.string(utc(2026, 2, 3, 12, 0)), "mar. 3 févr.");

    icu::Locale::setDefault(previous, status);
}

TEST(DateFormatter, ParsesWhatItFormats_AndRejectsOtherTexts) {
    const DateFormatter format("yyyy-MM-dd HH:mm", DateFormatter::kPosixLocale, "Europe/Paris");
    // The text names no zone, so it is read in the formatter's own: 14:05 in Paris in July is
    // 12:05 UTC.
    EXPECT_EQ(format.date("2026-07-03 14:05"), utc(2026, 7, 3, 12, 5));
    EXPECT_EQ(format.date("demain"), std::nullopt);
}

// With "now" given (the server's time), the zone's calendar day decides, not UTC's.
TEST(DateHelper, TimeOrDayMonth_AgainstAGivenNow) {
    // The expected text also tells whether both dates fall on the same day, so that answer is not
    // stored separately.
    struct Case {
        const char* name;
        platform::Date date;
        platform::Date now;
        const char* text;
    };
    // The rows surround the Paris midnight. 22:00 UTC on the 2nd is already 00h00 on the 3rd and
    // counts as today, while one minute earlier is 23:59 on the 2nd and gives 02/07.
    const Case cases[] = {
        {"same day", utc(2026, 7, 3, 12, 5), utc(2026, 7, 3, 6, 0), "14h05"},
        {"local midnight, still yesterday in UTC", utc(2026, 7, 2, 22, 0), utc(2026, 7, 3, 9, 0), "00h00"},
        {"last minute of the day before", utc(2026, 7, 2, 21, 59), utc(2026, 7, 3, 9, 0), "02/07"},
        {"tomorrow", utc(2026, 7, 3, 22, 30), utc(2026, 7, 3, 21, 0), "04/07"},
        {"same day a year later", utc(2027, 7, 3, 12, 5), utc(2026, 7, 3, 12, 5), "03/07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateHelper::timeOrDayMonth(c.date, c.now, "Europe/Paris"), c.text);
        // A time such as 14h05 contains an h and a day such as 02/07 does not, so the letter shows
        // whether isSameDay must be true. This ties the two functions together.
        EXPECT_EQ(DateHelper::isSameDay(c.date, c.now, "Europe/Paris"), std::string(c.text).find('h') != std::string::npos);
    }
}

}  // namespace
}  // namespace ZNTDesignSystem
