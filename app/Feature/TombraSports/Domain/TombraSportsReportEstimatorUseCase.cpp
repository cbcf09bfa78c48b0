/*
 * Builds the estimator's two grid lists from repository rows, both converted by one helper that
 * keeps their order. Open grids pass straight through; pending ones first lose those already
 * resulted.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimatorUseCase.h"

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

#include <algorithm>

namespace quorva {

namespace {

std::vector<TombraSportsGridDomainModel> mapped(const std::vector<TombraSportsGridDataModel>& grids) {
    std::vector<TombraSportsGridDomainModel> result;
    result.reserve(grids.size());
    for (const auto& grid : grids) result.push_back(TombraSportsGridDomainMapping::map(grid));
    return result;
}

}  // namespace

std::vector<TombraSportsGridDomainModel> TombraSportsReportEstimatorUseCase::getOpenGrids() {
    return mapped(m_repository->getGrids(TombraSportsGridStatusRequest::open()));
}

std::vector<TombraSportsGridDomainModel> TombraSportsReportEstimatorUseCase::getPendingGrids() {
    auto grids = m_repository->getGrids(TombraSportsGridStatusRequest::pending());
    std::vector<std::int64_t> numtirs;
    for (const auto& grid : grids) numtirs.push_back(grid.numtirInterne);
    // One call covers the whole list, which is why the numbers are gathered first.
    const auto resulted = m_repository->getResultedGridNumtirs(numtirs);
    // On failure nothing is removed: a resulted grid may stay listed, but no pending one is lost.
    if (resulted.isSuccess()) {
        const auto& known = resulted.value();
        // Pending 11, 12 and 13 with 12 resulted leaves 11 and 13.
        std::erase_if(grids, [&](const auto& grid) {
            return std::find(known.begin(), known.end(), grid.numtirInterne) != known.end();
        });
    }
    return mapped(grids);
}

}  // namespace quorva
