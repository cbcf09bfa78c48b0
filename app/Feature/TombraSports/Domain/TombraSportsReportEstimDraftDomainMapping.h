#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimDraftDomainModel.h"

#include <cstdint>
#include <map>

namespace quorva {

class TombraSportsReportEstimDraftDomainMapping {
public:
    // Valid when the grid has its matches and there is one pick per match not cancelled.
    static TombraSportsReportEstimDraftDomainModel map(const TombraSportsGridDataModel& grid,
                                                       const std::map<std::int64_t, TombraSportsEventBet>& events);
};

}  // namespace quorva
