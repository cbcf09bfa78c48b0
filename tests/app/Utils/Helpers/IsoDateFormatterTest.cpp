#include "app/Utils/Helpers/IsoDateFormatter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace quorva {
namespace {

// The feeds' dates, at the ends of the clock's range and past them: a year the clock cannot
// count in nanoseconds is no date, never an overflowed one.
TEST(IsoDateFormatter, Date_ReadsTheFeedsShape_AndRefusesInstantsOutsideTheClocksRange) {
    using std::chrono::milliseconds;
    const struct {
        const char* text;
        std::optional<long long> millisSinceEpoch;
    } cases[] = {
        {"2024-03-01T18:30:00.000+0100", 1709314200000LL},
        {"2024-03-01T18:30:00.000-0030", 1709319600000LL},
        {"2262-04-11T23:47:16.854+0000", 9223372036854LL},
        {"2262-04-11T23:47:16.855+0000", std::nullopt},
        {"2262-04-12T00:47:16.854+0100", 9223372036854LL},
        {"2263-01-01T00:00:00.000+0000", std::nullopt},
        {"2824-03-01T00:00:00.000-0030", std::nullopt},
        {"9999-12-31T23:59:59.999+0000", std::nullopt},
        {"1677-09-21T00:12:43.146+0000", -9223372036854LL},
        {"1677-09-21T00:12:43.145+0000", std::nullopt},
        {"0000-01-01T00:00:00.000+0000", std::nullopt},
        {"2024-02-30T00:00:00.000+0000", std::nullopt},
        {"2024-03-01T18:30:00+0100", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = IsoDateFormatter::date(c.text);
        ASSERT_EQ(date.has_value(), c.millisSinceEpoch.has_value());
        if (date) {
            EXPECT_EQ(std::chrono::floor<milliseconds>(*date).time_since_epoch().count(), *c.millisSinceEpoch);
        }
    }
}

}  // namespace
}  // namespace quorva
