#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include "designsystem/core/DateFormatter.h"

namespace quorva {

std::string TombraSportsPlayGridUIModel::dateText(platform::Date date) {
    static const ZNTDesignSystem::DateFormatter formatter("dd/MM HH'h'mm", ZNTDesignSystem::DateFormatter::kPosixLocale,
                                                          ZNTDesignSystem::DateFormatter::systemTimeZoneId());
    return formatter.string(date);
}

}  // namespace quorva
