#pragma once

#include "platform/core/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The dates of the backend's JSON feeds: "2024-03-01T18:30:00.000+0100", milliseconds required
// and the zone a numeric offset, in the ISO-8601 calendar.
struct IsoDateFormatter {
    // Absent for any text that does not match exactly, or names no real instant, or one
    // outside the clock's range (1677 to 2262).
    static std::optional<platform::Date> date(std::string_view text);
    // In UTC ("+0000"), to the millisecond.
    static std::string string(platform::Date date);
};

}  // namespace quorva
