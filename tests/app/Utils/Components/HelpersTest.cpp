/*
 * Checks version comparison, device model names and date arithmetic on local calendar days. The
 * date tests depend on the time zone of the whole process, so their fixture switches it to Paris
 * before each test and puts the earlier one back afterwards. Expected dates are built from local
 * fields under that same zone.
 */
#include "app/Utils/Helpers/DateExtensions.h"
#include "app/Utils/Helpers/IOSVersion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace quorva {
namespace {

TEST(IOSVersion, Compare_ReadsPartsAsIntegersAndMissingOrBadPartsAsZero) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers: in 2.10 against 2.9, 10 is above 9, though as text it would sort
    // below. The x in 1.x reads as 0 and equals 1.0, while 1.-1 falls below 1, whose missing part
    // counts as 0.
    const Case cases[] = {
        {"2.10", "2.9", 1}, {"2.9", "2.10", -1}, {"", "", 0},     {"3", "3.0.0", 0}, {"1.0.1", "1", 1},
        {"1.x", "1.0", 0},  {"1.-1", "1", -1},   {"1.+2", "1.2", 0}, {"10", "9.99", 1},
        // One sign at most: a part with two reads as 0.
        {"+-1", "0", 0},    {"-+1", "0", 0},     {"++1", "0", 0},    {"--1", "0", 0},   {"+1", "0", 1},
        {"2.+-1", "2", 0},  {"-1", "0", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(IOSVersion::compare(c.a, c.b), c.expected);
    }
}

TEST(IOSVersion, DeviceModel_MapsKnownIdentifiersAndReturnsUnknownOnesUnchanged) {
    EXPECT_EQ(IOSVersion::deviceModel("i386"), "Simulator");
    EXPECT_EQ(IOSVersion::deviceModel("iPhone14,5"), "iPhone 13");
    EXPECT_EQ(IOSVersion::deviceModel("iPad14,2"), "iPad mini (6th generation)");
    EXPECT_EQ(IOSVersion::deviceModel("iPhone99,1"), "iPhone99,1");
    EXPECT_FALSE(IOSVersion::deviceModel().empty());
}

TEST(IOSVersion, SystemVersionAtLeast_ComparesDigitRunsNumerically) {
    EXPECT_TRUE(IOSVersion::isSystemVersionAtLeast("15.10", "15.9"));
    EXPECT_FALSE(IOSVersion::isSystemVersionAtLeast("15.9", "15.10"));
    EXPECT_TRUE(IOSVersion::isSystemVersionAtLeast("16.0", "16.0"));
    // A version is at least itself, so this holds whatever system runs the test.
    EXPECT_TRUE(IOSVersion::isSystemVersionAtLeast(IOSVersion::systemVersion()));
}

class DateExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied into a string because changing the variable may invalidate the pointer from
        // getenv. Nullopt records that it was not set at all.
        m_previous = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "Europe/Paris", 1);
        // Makes the C library read the changed variable.
        tzset();
    }
    void TearDown() override {
        if (m_previous) setenv("TZ", m_previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static platform::Date local(int year, int month, int day, int hour, int minute, int second) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // Lets mktime work out whether summer time applies on that date, since the tests use days
        // on both sides of the change.
        tm.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&tm));
    }

private:
    std::optional<std::string> m_previous;
};

TEST_F(DateExtensionsTest, DayBoundaries_KeepTheLocalCalendarDay) {
    const auto morning = local(2026, 3, 12, 8, 15, 0);
    EXPECT_EQ(DateExtensions::startOfDay(morning), local(2026, 3, 12, 0, 0, 0));
    // The end of a day is its last millisecond, not the next midnight.
    EXPECT_EQ(DateExtensions::endOfDay(morning), local(2026, 3, 12, 23, 59, 59) + std::chrono::milliseconds(999));
    EXPECT_EQ(DateExtensions::setting(morning, 18, 30, 5, 250),
              local(2026, 3, 12, 18, 30, 5) + std::chrono::milliseconds(250));
    EXPECT_EQ(DateExtensions::oneHourEarlier(morning), morning - std::chrono::hours(1));
}

TEST_F(DateExtensionsTest, DayMonthYearOnly_DropsTheTimeOfDay_AcrossTheDaylightSavingChange) {
    // 29 March 2026 is the change to summer time in Paris: midnight is still local midnight.
    const auto evening = local(2026, 3, 29, 22, 45, 10);
    // The clocks skip an hour that night, so only 21:45:10 has passed since midnight. Taking
    // 22:45:10 off the instant would land at 23:00 on 28 March.
    EXPECT_EQ(DateExtensions::dayMonthYearOnly(evening, platform::Date{}), local(2026, 3, 29, 0, 0, 0));
    // 00:30 local on 1 January is still 31 December in UTC: the local day wins.
    const auto earlyNewYear = local(2026, 1, 1, 0, 30, 0);
    EXPECT_EQ(DateExtensions::dayMonthYearOnly(earlyNewYear, platform::Date{}), local(2026, 1, 1, 0, 0, 0));
}

}  // namespace
}  // namespace quorva
