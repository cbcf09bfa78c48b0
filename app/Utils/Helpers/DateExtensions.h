#pragma once

#include "platform/core/Clock.h"

#include <optional>

namespace quorva::DateExtensions {

// Day arithmetic in the current calendar and time zone (the process's local time).

// The same calendar day at the given time; absent when the calendar cannot form it.
std::optional<platform::Date> setting(platform::Date date, int hour, int minute, int second, int millisecond);
std::optional<platform::Date> startOfDay(platform::Date date);
std::optional<platform::Date> endOfDay(platform::Date date);
std::optional<platform::Date> oneHourEarlier(platform::Date date);
// Midnight of the same day; `now` when the calendar cannot form it.
platform::Date dayMonthYearOnly(platform::Date date, platform::Date now);

}  // namespace quorva::DateExtensions
