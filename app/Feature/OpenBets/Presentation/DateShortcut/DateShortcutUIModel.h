#pragma once

#include "platform/core/Clock.h"

#include <string>

namespace quorva {

// One day of the date-shortcut bar. The owner decides which days exist, which are enabled and
// which is selected; the bar only shows them.
struct DateShortcutUIModel {
    bool isSelected = false;
    // The list has a section for this day; only enabled days take taps.
    bool isEnabled = false;
    // The start of the day.
    platform::Date date{};
    std::string dayOfWeekLabel;
    std::string dayNumberLabel;
    std::string monthLabel;

    bool operator==(const DateShortcutUIModel&) const = default;
};

}  // namespace quorva
