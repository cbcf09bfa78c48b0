#pragma once

#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutUIModel.h"

#include <cstddef>
#include <vector>

namespace quorva {

// The owner of a date-shortcut bar: told of taps on enabled days.
class DateShortcutViewControllerDelegate {
public:
    virtual ~DateShortcutViewControllerDelegate() = default;
    // The tapped day, its index in `dates` and the whole current list.
    virtual void didSelectDateShortcut(const DateShortcutUIModel& dateShortcut, std::size_t index,
                                       const std::vector<DateShortcutUIModel>& dates) = 0;
};

}  // namespace quorva
