#include "platform/time/TimeZone.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {
namespace {

using namespace std::chrono;

Date utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void appendBigEndian(std::string& out, std::uint64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// A version-2 file without transitions: one standard type and the given POSIX rule.
std::string ruleOnlyTzif(std::int32_t standardOffset, const std::string& rule) {
    std::string block;
    const auto header = [&block] {
        block += "TZif2";
        block += std::string(15, '\0');
        for (std::uint32_t count : {0u, 0u, 0u, 0u, 1u, 4u}) appendBigEndian(block, count, 4);
    };
    const auto data = [&block, standardOffset] {
        appendBigEndian(block, static_cast<std::uint32_t>(standardOffset), 4);
        block += std::string{0, 0};
        block += std::string("STD\0", 4);
    };
    header();
    data();
    header();
    data();
    return block + "\n" + rule + "\n";
}

std::string footerOf(const std::string& tzif) {
    const auto end = tzif.rfind('\n');
    const auto start = tzif.rfind('\n', end - 1);
    return tzif.substr(start + 1, end - start - 1);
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
        EXPECT_EQ(zone.value().isDaylightSavingTime(c.instant), c.offsetHours == 2 && c.local.year > 1970);
        EXPECT_EQ(zone.value().localDateTime(c.instant), c.local);
    }
}

// The rule after the last transition must give what the recorded transitions give.
TEST(TimeZone, RuleAfterLastTransition_MatchesRecordedTransitionsHourByHour) {
    for (const char* name : {"Europe/Paris", "America/New_York", "Australia/Sydney"}) {
        SCOPED_TRACE(name);
        const auto full = TimeZone::load(name);
        ASSERT_TRUE(full.isSuccess()) << full.error().message;
        const std::string rule = footerOf(readFile(TimeZone::databaseDirectory() / name));
        const auto standard = full.value().offset(utc(2020, 7, 1)) - (full.value().isDaylightSavingTime(utc(2020, 7, 1))
                                                                          ? hours(1)
                                                                          : hours(0));
        const auto ruleOnly = TimeZone::parse(name, ruleOnlyTzif(static_cast<std::int32_t>(standard.count()), rule));
        ASSERT_TRUE(ruleOnly.isSuccess()) << ruleOnly.error().message;
        int mismatches = 0;
        for (Date t = utc(2016, 1, 1); t < utc(2036, 1, 1); t += hours(1)) {
            if (full.value().offset(t) != ruleOnly.value().offset(t) && ++mismatches < 5) {
                ADD_FAILURE() << "differs at " << duration_cast<seconds>(t.time_since_epoch()).count();
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(TimeZone, Load_RefusesNamesLeavingTheDatabaseAndMissingZones) {
    struct Case {
        const char* name;
        TimeZoneError::Kind kind;
    };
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

TEST(TimeZone, Load_ReportsMissingDatabaseAndDamagedFiles) {
    quorva::test::TemporaryDirectory directory;
    EXPECT_EQ(TimeZone::load("Europe/Paris", directory / "nothing-here").error().kind, TimeZoneError::Kind::notFound);

    const std::string paris = readFile(TimeZone::databaseDirectory() / "Europe/Paris");
    ASSERT_GT(paris.size(), 100u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not tzif", "hello, this is not a zone file at all, not even close to one....."},
        {"truncated", paris.substr(0, paris.size() / 2)},
        {"no footer", paris.substr(0, paris.rfind('\n', paris.size() - 2))},
        {"bad rule", ruleOnlyTzif(3600, "CET-1CEST,J60,J300")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quorva::test::writeTextFile(directory / "Test/Zone", c.bytes);
        const auto zone = TimeZone::load("Test/Zone", directory.path());
        ASSERT_TRUE(zone.isFailure());
        EXPECT_EQ(zone.error().kind, TimeZoneError::Kind::malformed);
    }

    quorva::test::writeTextFile(directory / "Test/Zone", paris);
    EXPECT_TRUE(TimeZone::load("Test/Zone", directory.path()).isSuccess());
}

}  // namespace
}  // namespace platform
