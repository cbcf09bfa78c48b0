#pragma once

#include "platform/core/Clock.h"

#include <string>

namespace quorva {

// The header of a day in the date-sectioned event lists.
struct DateSectionHeaderUIModel {
    std::string title;
    platform::Date date;

    const std::string& differenceIdentifier() const { return title; }
    bool isContentEqual(const DateSectionHeaderUIModel& other) const { return title == other.title && date == other.date; }
    bool operator==(const DateSectionHeaderUIModel&) const = default;
};

}  // namespace quorva
