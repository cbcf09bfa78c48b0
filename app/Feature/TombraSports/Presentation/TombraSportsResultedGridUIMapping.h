#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIModel.h"

#include <vector>

namespace quorva {

// One finished grid for the resulted-grid screen.
class TombraSportsResultedGridUIMapping {
public:
    static TombraSportsResultedGridUIModel map(const TombraSportsGridDomainModel& grid);
    // One row per rank when winners, payouts and correct picks are all there and of one length.
    static std::vector<TombraSportsReportUIModel> reports(const TombraSportsGridDomainModel& grid);
};

}  // namespace quorva
