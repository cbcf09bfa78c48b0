/*
 * Checks the shared date formats, each reached by name and optionally by time zone. Test dates are
 * built as UTC instants by utc and written in a named zone, so the expected strings show the
 * zone's calendar and not that of the machine. A table covers the texts, and two further tests
 * cover object identity and reading a text back into a date.
 */
#include "designsystem/core/DateFormatter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

namespace ZNTDesignSystem {
namespace {

using namespace std::chrono;

// Takes calendar fields in UTC and returns the instant: the day count gives midnight UTC, then
// hours and minutes are added.
platform::Date utc(int y, unsigned m, unsigned d, int h, int min) {
    return platform::Date(sys_days(year{y} / month{m} / day{d}) + hours(h) + minutes(min));
}

// One instant and its text in each of the eight formats. The strings are filled by position, so a
// new row must follow the field order exactly.
struct DateCase {
    const char* name;
    platform::Date date;
    std::string dayMonthHourMinute;
    std::string dayMonth;
    std::string hourMinute;
    std::string weekdayDayMonth;
    std::string shortWeekdayDayMonth;
    std::string monthYear;
    std::string dayMonthYear;
    std::string shortDayMonthYear;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class SharedDateFormats : public ::testing::TestWithParam<DateCase> {};

// Paris is UTC+1 in winter and UTC+2 in summer.
TEST_P(SharedDateFormats, WriteTheDayInTheirZone) {
    const DateCase& c = GetParam();
    // The zone is passed explicitly, so the results do not depend on where the tests run.
    const std::string zone = "Europe/Paris";
    EXPECT_EQ(DateFormatter::dayMonthHourMinute(zone).string(c.date), c.dayMonthHourMinute);
    EXPECT_EQ(DateFormatter::dayMonth(zone).string(c.date), c.dayMonth);
    EXPECT_EQ(DateFormatter::hourMinute(zone).string(c.date), c.hourMinute);
    EXPECT_EQ(DateFormatter::weekdayDayMonth(zone).string(c.date), c.weekdayDayMonth);
    EXPECT_EQ(DateFormatter::shortWeekdayDayMonth(zone).string(c.date), c.shortWeekdayDayMonth);
    EXPECT_EQ(DateFormatter::monthYear(zone).string(c.date), c.monthYear);
    EXPECT_EQ(DateFormatter::dayMonthYear(zone).string(c.date), c.dayMonthYear);
    EXPECT_EQ(DateFormatter::shortDayMonthYear(zone).string(c.date), c.shortDayMonthYear);
}

// The rows sit on both sides of the zone's day change. In July the offset is two hours, so 21:59
// UTC is still 23h59 on the 3rd while 22:00 UTC is already 00h00 on the 4th. By 26 October winter
// time is back, and 13:30 UTC gives 14h30. The case name also becomes the test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Samples, SharedDateFormats,
    ::testing::Values(
        DateCase{"MorningWithLeadingZeros", utc(2026, 3, 5, 8, 7), "05/03 09h07", "05/03", "09h07", "jeudi 05 mars",
                 "jeu. 05 mars", "mars 2026", "05/03/2026", "05/03/26"},
        // Still 31 December in UTC: the zone's day and year win.
        DateCase{"MidnightNewYear", utc(2026, 12, 31, 23, 0), "01/01 00h00", "01/01", "00h00", "vendredi 01 janvier",
                 "ven. 01 janv.", "janvier 2027", "01/01/2027", "01/01/27"},
        DateCase{"LastMinuteOfTheDay", utc(2026, 7, 3, 21, 59), "03/07 23h59", "03/07", "23h59", "vendredi 03 juillet",
                 "ven. 03 juil.", "juillet 2026", "03/07/2026", "03/07/26"},
        DateCase{"DayChangeInTheZone", utc(2026, 7, 3, 22, 0), "04/07 00h00", "04/07", "00h00", "samedi 04 juillet",
                 "sam. 04 juil.", "juillet 2026", "04/07/2026", "04/07/26"},
        DateCase{"AfternoonTwentyFourHourClock", utc(2026, 10, 26, 13, 30), "26/10 14h30", "26/10", "14h30",
                 "lundi 26 octobre", "lun. 26 oct.", "octobre 2026", "26/10/2026", "26/10/26"}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

TEST(SharedDateFormats, OneObjectPerName_InTheDeviceZoneByDefault) {
    // Addresses are compared, not texts: asking twice for the same name and zone must return the
    // same object. Leaving the zone out is the same as passing the system zone id.
    EXPECT_EQ(&DateFormatter::dayMonthHourMinute(), &DateFormatter::dayMonthHourMinute());
    EXPECT_EQ(&DateFormatter::dayMonthHourMinute(), &DateFormatter::dayMonthHourMinute(DateFormatter::systemTimeZoneId()));
    EXPECT_EQ(DateFormatter::hourMinute().timeZoneId(), DateFormatter::systemTimeZoneId());
    EXPECT_NE(&DateFormatter::dayMonth(), &DateFormatter::dayMonthHourMinute());
    // New York is five hours behind UTC on that date, so 08:07 becomes 03h07.
    EXPECT_EQ(DateFormatter::dayMonthHourMinute("America/New_York").string(utc(2026, 3, 5, 8, 7)), "05/03 03h07");
}

TEST(SharedDateFormats, ReadBackWhatTheyWrite) {
    const auto& format = DateFormatter::dayMonthYear("Europe/Paris");
    // The text holds no time, so reading it gives the start of that day in the format's zone:
    // midnight in Paris on 5 March is 23:00 UTC on the 4th.
    EXPECT_EQ(format.date("05/03/2026"), utc(2026, 3, 4, 23, 0));
    // A text without the year that the pattern needs gives no date rather than a guessed one.
    EXPECT_EQ(format.date("05/03"), std::nullopt);
}

}  // namespace
}  // namespace ZNTDesignSystem
