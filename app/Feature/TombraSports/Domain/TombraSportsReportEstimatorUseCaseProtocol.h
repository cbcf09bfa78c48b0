#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"

#include <vector>

namespace quorva {

// The grids the estimator lists.
class TombraSportsReportEstimatorUseCaseProtocol {
public:
    virtual ~TombraSportsReportEstimatorUseCaseProtocol() = default;
    virtual std::vector<TombraSportsGridDomainModel> getOpenGrids() = 0;
    // Closed grids whose results are not in yet (all of them when that cannot be told).
    virtual std::vector<TombraSportsGridDomainModel> getPendingGrids() = 0;
};

}  // namespace quorva
