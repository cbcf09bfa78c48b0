#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include <string>

namespace quorva {

// A stored draft as the play grid shows it.
class TombraSportsPlayGridPresentationMapping {
public:
    static TombraSportsPlayGridUIModel map(const TombraSportsDraftDomainModel& draft);
    // "12 €", or "-- €" when the line is over its limits.
    static std::string stakeText(std::int64_t stake, bool isStakeLimitExceeded);
};

}  // namespace quorva
