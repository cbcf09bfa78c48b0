#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"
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

// Below the matches: the reports per rank, the payment limit and the notices.
struct TombraSportsResultedGridFooterUIModel {
    std::vector<TombraSportsReportUIModel> reports;
    std::optional<std::string> limitDate;
    bool showNoResults = false;
    bool showMoreInfos = false;
    bool operator==(const TombraSportsResultedGridFooterUIModel&) const = default;
};

struct TombraSportsResultedGridUIModel {
    std::vector<TombraSportsRowUIModel> rows;
    TombraSportsResultedGridHeaderUIModel tableHeader;
    TombraSportsResultedGridFooterUIModel tableFooter;
    bool operator==(const TombraSportsResultedGridUIModel&) const = default;
};

}  // namespace quorva
