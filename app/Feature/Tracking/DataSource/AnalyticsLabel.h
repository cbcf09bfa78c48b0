#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsScreenDataModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// How labels are written into web-analytics hits.
class AnalyticsLabel {
public:
    AnalyticsLabel() = delete;

    // Case-, accent- and width-insensitive under fr_FR, spaces replaced by "_".
    static std::string folded(std::string_view label);
    // "[" + folded label + "]".
    static std::string bracketed(std::string_view label);
    // Folded, then every run of characters other than letters, digits and "./€-_~:" split
    // away and the pieces joined with "_".
    static std::string cleaned(std::string_view label);
    // The page type derived from the first chapter (or the name), bracketed.
    static std::string derivedPageType(std::string_view firstChapterOrName);
    // The text of a screen-level custom value, or nothing for a value that is not sent.
    // Dates are written "yyyyMMdd" in the device's time zone.
    static std::optional<std::string> customValueText(const AnalyticsCustomValue& value);
};

}  // namespace quorva
