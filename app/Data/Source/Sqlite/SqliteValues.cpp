/*
 * Converts between seconds since 1970 and dates, with the epoch standing in for absent or
 * out-of-range seconds.
 */
#include "app/Data/Source/Sqlite/SqliteValues.h"

#include "platform/core/DateRange.h"

#include <chrono>

namespace quorva {

platform::Date dateFromSeconds(double seconds) {
    return platform::DateRange::fromSeconds(seconds).value_or(platform::Date{});
}

platform::Date dateFromSeconds(std::optional<double> seconds) { return dateFromSeconds(seconds.value_or(0)); }

// Fractions are kept: 1,500 ms past the epoch gives 1.5.
double secondsSince1970(platform::Date date) { return std::chrono::duration<double>(date.time_since_epoch()).count(); }

}  // namespace quorva
