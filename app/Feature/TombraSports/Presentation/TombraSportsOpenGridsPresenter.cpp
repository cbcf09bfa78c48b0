/*
 * Reads sports and open grids from the use case, groups them into sections and tells the view to
 * show the list, the empty page or an alert. An appearance, the closing of the bet-slip area and
 * the alert's button all refresh the rows first and the button to the player's bets second. The
 * view may be detached at any moment and the coordinator is held weakly, so both are checked
 * before use.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridUIMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

std::vector<TombraSportsSportSectionUIModel> TombraSportsOpenGridsPresenter::sections(
    const std::vector<TombraSportsSportDomainModel>& sports, const std::vector<TombraSportsGridDomainModel>& grids) {
    std::vector<TombraSportsSportSectionUIModel> result;
    for (const auto& sport : sports) {
        TombraSportsSportSectionUIModel section{sport.id, sport.shortcut, {}};
        // The grids keep their given order inside a section. With sports 1 and 2 and grids of
        // sports 2 and 9, the result is one section for sport 2: sport 1 has no grid and is
        // dropped, and the grid of sport 9 matches nothing.
        for (const auto& grid : grids) {
            if (grid.type.sportId == sport.id) section.tombraSports.push_back(TombraSportsGridUIMapping::row(grid));
        }
        if (!section.tombraSports.empty()) result.push_back(std::move(section));
    }
    return result;
}

void TombraSportsOpenGridsPresenter::viewWillAppear() {
    m_trackingUseCase->trackOpenGridsPage();
    reload();
    updateGoToMyGrids();
}

void TombraSportsOpenGridsPresenter::reload() {
    // Without a view nothing is read from the use case; the next appearance reloads anyway.
    if (!m_view) return;
    const auto shown = sections(m_useCase->getSports(), m_useCase->getOpenGrids());
    if (shown.empty()) {
        m_view->showEmptyView();
    } else {
        m_view->show(shown);
    }
}

void TombraSportsOpenGridsPresenter::updateGoToMyGrids() {
    if (m_view) m_view->showGoToMyGrids(m_useCase->hasValidatedBetSlips());
}

void TombraSportsOpenGridsPresenter::didSelectGrid(std::int64_t numTirInterne) {
    const auto status = m_useCase->getGridStatus(numTirInterne);
    // A grid with no known status is reported as cancelled, not as expired.
    if (!status) return showGridError(true);
    switch (*status) {
    case TombraSportsGridStatusDomainModel::open:
        // If the coordinator is gone, the tap has no effect.
        if (const auto coordinator = m_coordinator.lock()) coordinator->showGridsDetails(numTirInterne);
        return;
    // Pending and resulted grids can no longer be played, so both give the "expired" message.
    case TombraSportsGridStatusDomainModel::pending:
    case TombraSportsGridStatusDomainModel::resulted: return showGridError(false);
    case TombraSportsGridStatusDomainModel::canceled: return showGridError(true);
    }
}

void TombraSportsOpenGridsPresenter::goToMyGrids() {
    if (const auto coordinator = m_coordinator.lock()) {
        coordinator->navigate(TombraSportsDestination::Demat{DematDestination::MyBets{}});
    }
}

void TombraSportsOpenGridsPresenter::showGridError(bool isCancelled) {
    if (!m_view) return;
    using namespace R::string;
    // The button reloads: the grid that cannot be played leaves the list.
    m_view->showErrorAlert(common::error(),
                           isCancelled ? tombraSports::tombrasportsGridErrorCancelled()
                                       : tombraSports::tombrasportsGridErrorExpired(),
                           common::close(), [weak = weak_from_this()] {
                               // The alert may outlive this presenter, so its action holds a weak
                               // reference and does nothing once the presenter is gone.
                               // weak_from_this only works when a shared_ptr owns the presenter.
                               if (const auto self = weak.lock()) {
                                   self->reload();
                                   self->updateGoToMyGrids();
                               }
                           });
}

void TombraSportsOpenGridsPresenter::dematDidClose() {
    reload();
    updateGoToMyGrids();
}

}  // namespace quorva
