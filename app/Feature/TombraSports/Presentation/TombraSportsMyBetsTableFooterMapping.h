#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterUIModel.h"

#include <vector>

namespace quorva {

// The footer under the matches of a grid, the same under a line of my bets and under a
// resulted grid.
class TombraSportsMyBetsTableFooterMapping {
public:
    static TombraSportsMyBetsTableFooterUIModel map(const TombraSportsGridDomainModel& grid);
    // One line per prize rank, only when winners, payouts and predictions are all there and of
    // one length.
    static std::vector<TombraSportsReportUIModel> reports(const TombraSportsGridDomainModel& grid);
};

}  // namespace quorva
