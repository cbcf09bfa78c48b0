/*
 * Reads one grid by its number, maps it for the attached view and tracks its page. It all happens
 * inside load, the view getting its content first, then its navigation header.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIMapping.h"

namespace quorva {

void TombraSportsResultedGridPresenter::load(std::int64_t numTirInterne) {
    const auto grid = m_useCase->getResultedGrid(numTirInterne);
    if (!grid) return;
    if (m_view) {
        m_view->show(TombraSportsResultedGridUIMapping::map(*grid));
        m_view->setNavigationHeader({grid->type.label, grid->gridNumber, grid->pactole});
    }
    m_trackingUseCase->trackResultedGridPage(grid->type.deeplink);
}

}  // namespace quorva
