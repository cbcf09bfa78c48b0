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
};

}  // namespace quorva
