/*
 * Checks time zone loading and the conversion of UTC instants to offsets, daylight-saving flags
 * and local calendar times. Each test loads a zone by name and confirms the result before using
 * its value or error. Tables of instants then cover both sides of clock changes and midnight,
 * other zones with different rules, and names that must be refused.
 */
#include "platform/time/TimeZone.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform {
namespace {

using namespace std::chrono;

// Builds an instant from UTC calendar fields, so the expected values do not depend on the time
// zone of the machine running the tests. The year, month and day must form a real date; nothing
// here checks them.
Date utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

TEST(TimeZone, ParisOffsetsAndLocalTimes_AcrossSummerTimeAndMidnight) {
    const auto zone = TimeZone::load("Europe/Paris");
    ASSERT_TRUE(zone.isSuccess()) << zone.error().message;
    struct Case {
        const char* name;
        Date instant;
        int offsetHours;
        LocalDateTime local;
    };
    // The last local field counts days since 1970-01-01 by the local date, not the UTC one. At
    // 22:30 UTC on 1 May 2024 Paris is already at 00:30 on 2 May, so the number is 19845 and not
    // 19844. In spring the clock goes from 01:59:59 to 03:00:00. In autumn it goes from 02:59:59
    // back to 02:00:00, so only the offset tells the repeated hour apart. The 2045 row needs the
    // yearly rule to carry on into later years.
    const Case cases[] = {
        {"epoch", utc(1970, 1, 1), 1, {1970, 1, 1, 1, 0, 0, 0}},
        {"summer evening", utc(2024, 5, 1, 18, 45), 2, {2024, 5, 1, 20, 45, 0, 19844}},
        {"after Paris midnight", utc(2024, 5, 1, 22, 30), 2, {2024, 5, 2, 0, 30, 0, 19845}},
        {"before Paris midnight", utc(2024, 5, 1, 21, 59, 59), 2, {2024, 5, 1, 23, 59, 59, 19844}},
        {"winter", utc(2024, 1, 15, 18), 1, {2024, 1, 15, 19, 0, 0, 19737}},
        {"summer", utc(2024, 7, 15, 18), 2, {2024, 7, 15, 20, 0, 0, 19919}},
        {"last second of winter time", utc(2024, 3, 31, 0, 59, 59), 1, {2024, 3, 31, 1, 59, 59, 19813}},
        {"first second of summer time", utc(2024, 3, 31, 1), 2, {2024, 3, 31, 3, 0, 0, 19813}},
        {"last second of summer time", utc(2024, 10, 27, 0, 59, 59), 2, {2024, 10, 27, 2, 59, 59, 20023}},
        {"first second of winter time", utc(2024, 10, 27, 1), 1, {2024, 10, 27, 2, 0, 0, 20023}},
        {"new year in Paris, still old year in UTC", utc(2023, 12, 31, 23, 30), 1, {2024, 1, 1, 0, 30, 0, 19723}},
        {"beyond the recorded transitions", utc(2045, 7, 1, 12), 2, {2045, 7, 1, 14, 0, 0, 27575}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zone.value().offset(c.instant), hours(c.offsetHours));
        // For the instants in this table, a two-hour offset from UTC means summer time and one
        // hour means winter time, so the flag can be derived from the expected offset.
        EXPECT_EQ(zone.value().isDaylightSavingTime(c.instant), c.offsetHours == 2 && c.local.year > 1970);
        EXPECT_EQ(zone.value().localDateTime(c.instant), c.local);
    }
}

TEST(TimeZone, OtherZones_FollowTheirOwnRules) {
    struct Case {
        const char* zone;
        Date instant;
        int offsetHours;
        bool daylight;
    };
    // New York checks negative offsets and Sydney checks daylight saving in January, which fails
    // if summer is assumed to fall mid-year. The last two zones have a fixed offset and must not
    // report daylight saving.
    const Case cases[] = {
        {"America/New_York", utc(2024, 7, 1, 12), -4, true},
        {"America/New_York", utc(2024, 1, 15, 12), -5, false},
        {"Australia/Sydney", utc(2024, 1, 15, 12), 11, true},  // southern summer
        {"Australia/Sydney", utc(2024, 7, 1, 12), 10, false},
        {"Etc/GMT+1", utc(2024, 7, 1, 12), -1, false},  // the sign of the Etc names is inverted
        {"UTC", utc(2024, 7, 1, 12), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto zone = TimeZone::load(c.zone);
        ASSERT_TRUE(zone.isSuccess()) << zone.error().message;
        EXPECT_EQ(zone.value().name(), c.zone);
        EXPECT_EQ(zone.value().offset(c.instant), hours(c.offsetHours));
        EXPECT_EQ(zone.value().isDaylightSavingTime(c.instant), c.daylight);
    }
}

TEST(TimeZone, Load_RefusesNamesLeavingTheDatabaseAndMissingZones) {
    struct Case {
        const char* name;
        TimeZoneError::Kind kind;
    };
    // The two error kinds separate a name refused by its form from one that is well formed but has
    // no zone. A trailing space already makes the name invalid. "Europe" is acceptable as a name
    // but stands for a region of the database, so it counts as not found.
    for (const Case& c : {Case{"../../etc/passwd", TimeZoneError::Kind::invalidName},
                          Case{"/etc/localtime", TimeZoneError::Kind::invalidName},
                          Case{"Europe/../../etc/passwd", TimeZoneError::Kind::invalidName},
                          Case{"", TimeZoneError::Kind::invalidName},
                          Case{"Europe/Paris ", TimeZoneError::Kind::invalidName},
                          Case{"Europe/Atlantis", TimeZoneError::Kind::notFound},
                          Case{"Europe", TimeZoneError::Kind::notFound}}) {
        SCOPED_TRACE(c.name);
        const auto zone = TimeZone::load(c.name);
        ASSERT_TRUE(zone.isFailure());
        EXPECT_EQ(zone.error().kind, c.kind);
    }
}

}  // namespace
}  // namespace platform
