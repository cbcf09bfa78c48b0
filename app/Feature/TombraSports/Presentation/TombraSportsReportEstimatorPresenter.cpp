/*
 * Gathers the estimator's grids into titled sections and sends them to the view in one call. The
 * sections are rebuilt from the use case on each load, and opening a grid is left to the
 * coordinator.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridUIMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

void TombraSportsReportEstimatorPresenter::loadGrids() {
    std::vector<TombraSportsReportEstimatorSectionUIModel> sections;
    const auto add = [&sections](std::string title, const std::vector<TombraSportsGridDomainModel>& grids) {
        // An empty group adds no section, so its title never stands alone; with no grids at all
        // the view receives an empty list.
        if (grids.empty()) return;
        TombraSportsReportEstimatorSectionUIModel section{std::move(title), {}};
        for (const auto& grid : grids) section.grids.push_back(TombraSportsGridUIMapping::row(grid));
        sections.push_back(std::move(section));
    };
    // The order of these two calls is the order on screen.
    add(R::string::tombraSports::tombrasportsReportEstimatorOpenTitle(), m_useCase->getOpenGrids());
    add(R::string::tombraSports::tombrasportsReportEstimatorPendingTitle(), m_useCase->getPendingGrids());
    if (m_view) m_view->showSections(sections);
}

void TombraSportsReportEstimatorPresenter::openGrid(std::int64_t numTirInterne) {
    if (const auto coordinator = m_coordinator.lock()) coordinator->showReportEstimatorDetails(numTirInterne);
}

}  // namespace quorva
