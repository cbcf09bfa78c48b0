#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include <optional>
#include <string>

namespace quorva {

// The rows of the results list.
class TombraSportsResultsUIMapping {
public:
    static TombraSportsGridsListUIModel map(const TombraSportsGridDomainModel& grid);
    // The first rank's winners and payout ("- -" for a payout of a cent or less); none
    // without winners or payouts.
    static std::optional<std::string> rankText(const TombraSportsGridDomainModel& grid);
    // "dd/MM" in the device's time zone.
    static std::string dayMonth(platform::Date date);
};

}  // namespace quorva
