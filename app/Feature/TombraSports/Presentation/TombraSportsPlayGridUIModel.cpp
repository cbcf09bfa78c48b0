/*
 * Formats dates through the design system's day, month, hour and minute formatter;
 * validityDateText() puts its prefix before the result.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include "designsystem/core/DateFormatter.h"

namespace quorva {

std::string TombraSportsPlayGridUIModel::dateText(platform::Date date) {
    const auto& formatter = ZNTDesignSystem::DateFormatter::dayMonthHourMinute();
    return formatter.string(date);
}

}  // namespace quorva
