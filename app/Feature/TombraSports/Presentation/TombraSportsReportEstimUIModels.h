#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include <string>
#include <vector>

namespace quorva {

// One section of the estimator's list: open grids, then grids waiting for their results.
struct TombraSportsReportEstimatorSectionUIModel {
    std::string title;
    std::vector<TombraSportsGridsListUIModel> grids;
    bool operator==(const TombraSportsReportEstimatorSectionUIModel&) const = default;
};

// The estimator's picks on one grid, as rows.
struct TombraSportsReportEstimGridDraftUIModel {
    std::vector<TombraSportsRowUIModel> rows;
    bool isValid = false;
};

// One estimated prize rank: "7 bons sur 7", the winners and the amount each would get.
struct TombraSportsReportUIModel {
    std::string report;
    std::string winners;
    std::string amount;
    float indicatorOpacity = 1.0F;
    bool operator==(const TombraSportsReportUIModel&) const = default;
};

}  // namespace quorva
