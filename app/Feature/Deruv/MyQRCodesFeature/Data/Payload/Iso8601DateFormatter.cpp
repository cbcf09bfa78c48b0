/*
 * Formats an instant as UTC text with exactly three fractional digits and a closing Z, by
 * splitting it into a calendar day and the time within that day.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/Iso8601DateFormatter.h"

#include <chrono>
#include <cstdio>

namespace quorva {

std::string Iso8601DateFormatter::string(platform::Date date) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970: -1 ms gives
    // 1969-12-31T23:59:59.999Z.
    const auto milliseconds = floor<std::chrono::milliseconds>(date);
    const auto days = floor<std::chrono::days>(milliseconds);
    const year_month_day ymd{days};
    const hh_mm_ss time{milliseconds - days};
    char text[40];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return text;
}

}  // namespace quorva
