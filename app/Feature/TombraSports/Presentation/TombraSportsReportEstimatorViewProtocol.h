#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <vector>

namespace quorva {

// What the estimator's list presenter asks of its screen.
class TombraSportsReportEstimatorViewProtocol {
public:
    virtual ~TombraSportsReportEstimatorViewProtocol() = default;
    // No section shows the empty view in place of the list.
    virtual void showSections(const std::vector<TombraSportsReportEstimatorSectionUIModel>& sections) = 0;
};

}  // namespace quorva
