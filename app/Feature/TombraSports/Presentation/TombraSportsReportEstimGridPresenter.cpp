/*
 * Turns the picks of one grid into calls on the screen, and the screen's taps into calls on the
 * use case. The picks themselves stay in the use case: every action goes back to it with the
 * grid's number, and what it returns is mapped and redrawn through showDraft. An estimate is
 * asynchronous, so its answer passes through the loader's dismissal before handleEstimation shows
 * rows or an alert. Navigation goes through a weakly held coordinator, and view calls are skipped
 * while no view is attached.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

namespace {

using namespace R::string::tombraSports;

bool isOpen(const TombraSportsGridDomainModel& grid) { return grid.status == TombraSportsGridStatusDomainModel::open; }


}  // namespace

TombraSportsReportEstimGridPresenter::TombraSportsReportEstimGridPresenter(
    std::shared_ptr<TombraSportsReportEstimGridUseCaseProtocol> useCase,
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase)
    : m_useCase(std::move(useCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

// Every status other than open gets the second value, so the two tracking states cover all grids.
std::string TombraSportsReportEstimGridPresenter::trackingState(const TombraSportsGridDomainModel& grid) {
    return isOpen(grid) ? "rapports_en_direct" : "grilles_deja_jouees";
}

// Shared by the first load and by each toggle, so the rows and the play button are refreshed from
// the same draft.
void TombraSportsReportEstimGridPresenter::showDraft(const TombraSportsReportEstimDraftDomainModel& draft) {
    if (!m_view) return;
    // The status is carried over by its number, so both enums must keep matching values;
    // reordering one alone would change how the rows are shown.
    const auto context = static_cast<TombraSportsGridRowsContext>(static_cast<int>(draft.grid.status));
    m_view->showDraft({TombraSportsGridPresentationMapping::mapRows(std::nullopt, draft.grid.events, draft.events, context,
                                                                    draft.grid.type.deeplink, std::nullopt, {}),
                       draft.isValid});
    // An open grid with valid picks gives (false, true, 48): visible, enabled, 48 of inset. A grid
    // that isn't open gives (true, isValid, 0), as a hidden button needs no room.
    m_view->setPlayButton(!isOpen(draft.grid), draft.isValid, isOpen(draft.grid) ? 48 : 0);
}

void TombraSportsReportEstimGridPresenter::loadGrid(std::int64_t numTirInterne) {
    const auto draft = m_useCase->getDraft(numTirInterne);
    // Without a draft nothing is shown and the page isn't tracked.
    if (!draft) return;
    showDraft(*draft);
    const auto& grid = draft->grid;
    if (m_view) {
        m_view->setTombraSportsNavigationHeader({grid.type.label, grid.gridNumber, grid.pactole});
        m_view->setHeader(isOpen(grid) ? tombrasportsReportEstimatorOpenTitle() : tombrasportsReportEstimatorPendingTitle(),
                          tombrasportsGridValidityEnd(TombraSportsPlayGridUIModel::dateText(grid.validityDate)));
    }
    // Outside the view check: the page is tracked once a draft is found, whether or not a view is
    // attached.
    m_trackingUseCase->trackReportEstimatorGridPage(grid.type.deeplink, trackingState(grid));
}

void TombraSportsReportEstimGridPresenter::toggleOutcome(std::int64_t numTirInterne, std::int64_t eventId,
                                                         const std::string& label) {
    // When the use case returns no draft, the rows on screen stay as they were.
    if (const auto draft = m_useCase->toggleOutcome(numTirInterne, eventId, label)) showDraft(*draft);
}

// Checks the picks, tracks the tap, then asks for the estimate behind a loader. The reply comes
// back through a callback that may run after the screen or this presenter is gone.
void TombraSportsReportEstimGridPresenter::estimate(std::int64_t numTirInterne,
                                                    const std::optional<std::vector<TombraSportsReportUIModel>>& currentReports) {
    const auto draft = m_useCase->getDraft(numTirInterne);
    if (!draft) return;
    // The estimate button isn't disabled for incomplete picks, so this is where they are stopped,
    // with an alert and before any tracking or request.
    if (!draft->isValid) {
        if (m_view) {
            m_view->showErrorAlert(R::string::common::error(), tombrasportsReportEstimatorErrorFillBody(),
                                   R::string::common::close(), {}, std::nullopt);
        }
        return;
    }
    // The flag is true once an answer has been shown, even one with no rows, which tells a
    // repeated estimate from a first one.
    m_trackingUseCase->trackEstimateClick(currentReports.has_value(), trackingState(draft->grid));
    // Shown before the request, because the callback drops any answer that finds no loader on
    // screen; a reply delivered at once would otherwise be lost.
    if (m_view) m_view->showLoader();
    // Only a weak reference is captured, so a pending request doesn't keep the presenter alive.
    m_useCase->estimate(numTirInterne, [weak = weak_from_this()](TombraSportsReportEstimGridUseCaseProtocol::EstimateResult result) {
        const auto self = weak.lock();
        if (!self || !self->m_view || !self->m_view->isShowingLoader()) return;
        // The result is handled once the loader reports its dismissal, so an alert isn't presented
        // over a loader still on screen. The presenter is locked again because it may be released
        // in between.
        self->m_view->dismissLoader([weak, result = std::move(result)] {
            if (const auto presenter = weak.lock()) presenter->handleEstimation(result);
        });
    });
}

std::vector<TombraSportsReportUIModel> TombraSportsReportEstimGridPresenter::reports(
    const std::vector<TombraSportsReportEstimDomainModel>& rows) {
    std::vector<TombraSportsReportUIModel> shown;
    shown.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // The position in the list is passed along with each row, so the order of the rows
        // matters. A missing winners count is shown as 0.
        shown.push_back(TombraSportsReportsMapping::row(i, row.report, row.eventsCount, row.winnersCount.value_or(0), row.amount));
    }
    return shown;
}

void TombraSportsReportEstimGridPresenter::handleEstimation(const TombraSportsReportEstimGridUseCaseProtocol::EstimateResult& result) {
    if (!m_view) return;
    if (result.isSuccess()) {
        m_view->showReports(reports(result.value()));
        return;
    }
    // Missing statistics have their own message; every other error falls through to the default
    // one.
    if (result.error() == TombraSportsReportEstimGridDomainError::noStatistics) {
        m_view->showErrorAlert(tombrasportsReportEstimatorErrorNoStatisticsTitle(), tombrasportsReportEstimatorErrorNoStatisticsBody(),
                               R::string::common::close(), {}, std::nullopt);
        return;
    }
    showDefaultError();
}

void TombraSportsReportEstimGridPresenter::showDefaultError() {
    if (!m_view) return;
    m_view->showErrorAlert(tombrasportsReportEstimatorErrorDefaultTitle(), tombrasportsReportEstimatorErrorDefaultBody(),
                           R::string::common::close(), {}, std::nullopt);
}

void TombraSportsReportEstimGridPresenter::openPlayGrid(const TombraSportsGridDomainModel& grid) {
    if (const auto coordinator = m_coordinator.lock()) coordinator->showOpenGridsDetails(grid.type.deeplink);
}

// Copies the picks, then opens the play grid. A full play grid is the one failure that offers a
// way on; the others end in the default alert.
void TombraSportsReportEstimGridPresenter::playGrid(std::int64_t numTirInterne) {
    const auto copied = m_useCase->copyToPlayGrid(numTirInterne);
    if (copied.isSuccess()) {
        m_trackingUseCase->trackPlayThisGridClick(trackingState(copied.value().grid));
        openPlayGrid(copied.value().grid);
        return;
    }
    if (copied.error() != TombraSportsReportEstimPlayGridDomainError::maxBetsReached) {
        showDefaultError();
        return;
    }
    // A failed copy carries no grid, so the draft is read again to get the one to track and to
    // open.
    const auto draft = m_useCase->getDraft(numTirInterne);
    if (!draft) {
        showDefaultError();
        return;
    }
    m_trackingUseCase->trackPlayThisGridClick(trackingState(draft->grid));
    if (!m_view) return;
    m_view->showErrorAlert(tombrasportsReportEstimatorErrorMaxBetsReachedTitle(), tombrasportsReportEstimatorErrorMaxBetsReachedBody(),
                           tombrasportsReportEstimatorErrorMaxBetsReachedPrimaryButton(),
                           [weak = weak_from_this(), grid = draft->grid] {
                               if (const auto self = weak.lock()) self->openPlayGrid(grid);
                           },
                           R::string::common::close());
}

void TombraSportsReportEstimGridPresenter::showStats(std::int64_t eventId, const std::string& gridType) {
    // Tracked before the coordinator is looked up, so the tap counts even when there is nowhere to
    // navigate.
    m_trackingUseCase->trackStatsPicto(gridType);
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(TombraSportsDestination::Stats{eventId, gridType});
}

}  // namespace quorva
