#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Under the matches of a played or resulted grid: the grid's reports, its payment limit date
// and the notices.
struct TombraSportsMyBetsTableFooterUIModel {
    std::vector<TombraSportsReportUIModel> reports;
    std::optional<std::string> limitDate;
    bool showNoResults = false;
    bool showMoreInfos = false;
    bool operator==(const TombraSportsMyBetsTableFooterUIModel&) const = default;
};

}  // namespace quorva
