#pragma once

#include "platform/core/Clock.h"

#include <string>

namespace quorva {

// Internet date-time with milliseconds, always in UTC: 2024-05-01T18:45:00.000Z.
struct Iso8601DateFormatter {
    static std::string string(platform::Date date);
};

}  // namespace quorva
