#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Above the matches: the grid's end of validity and its first rank.
struct TombraSportsResultedGridHeaderUIModel {
    std::string validity;
    std::optional<std::string> rank;
    bool operator==(const TombraSportsResultedGridHeaderUIModel&) const = default;
};

struct TombraSportsResultedGridUIModel {
    std::vector<TombraSportsRowUIModel> rows;
    TombraSportsResultedGridHeaderUIModel tableHeader;
    // Below the matches, as under a line of my bets.
    TombraSportsMyBetsTableFooterUIModel tableFooter;
    bool operator==(const TombraSportsResultedGridUIModel&) const = default;
};

}  // namespace quorva
