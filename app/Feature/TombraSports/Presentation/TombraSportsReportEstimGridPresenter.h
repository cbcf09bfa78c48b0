/*
 * Declares the presenter that stands between the estimator's grid screen and its use case. It
 * keeps no picks and no current grid number of its own, so callers pass the number with each
 * action. A view has to be attached before loadGrid for anything to appear, and may be detached at
 * any time afterwards.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// One grid of the report estimator: picks kept in memory, the estimate asked of the server,
// and the copy of the picks into the play grid.
class TombraSportsReportEstimGridPresenter : public std::enable_shared_from_this<TombraSportsReportEstimGridPresenter> {
public:
    // Instances must be owned by a shared_ptr: callbacks take weak_from_this(), which is empty
    // otherwise, and estimates would then be silently dropped.
    TombraSportsReportEstimGridPresenter(std::shared_ptr<TombraSportsReportEstimGridUseCaseProtocol> useCase,
                                         std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase);

    void attachView(TombraSportsReportEstimGridViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    // Lets a screen check that it is still the attached one before detaching.
    TombraSportsReportEstimGridViewProtocol* view() const { return m_view; }
    void setCoordinator(std::weak_ptr<TombraSportsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }
    const std::shared_ptr<TombraSportsReportEstimGridUseCaseProtocol>& useCase() const { return m_useCase; }

    void loadGrid(std::int64_t numTirInterne);
    void toggleOutcome(std::int64_t numTirInterne, std::int64_t eventId, const std::string& label);
    // `currentReports`: the rows the screen shows, none before its first answer.
    void estimate(std::int64_t numTirInterne, const std::optional<std::vector<TombraSportsReportUIModel>>& currentReports);
    void playGrid(std::int64_t numTirInterne);
    // Called once the loader is gone; does nothing if the view was detached meanwhile.
    void handleEstimation(const TombraSportsReportEstimGridUseCaseProtocol::EstimateResult& result);
    void showStats(std::int64_t eventId, const std::string& gridType);

    static std::vector<TombraSportsReportUIModel> reports(const std::vector<TombraSportsReportEstimDomainModel>& rows);
    // "rapports_en_direct" on an open grid, "grilles_deja_jouees" otherwise.
    static std::string trackingState(const TombraSportsGridDomainModel& grid);

private:
    void showDraft(const TombraSportsReportEstimDraftDomainModel& draft);
    void showDefaultError();
    void openPlayGrid(const TombraSportsGridDomainModel& grid);

    std::shared_ptr<TombraSportsReportEstimGridUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    // Weak, so the presenter doesn't extend the coordinator's life; navigation is skipped once it
    // has expired.
    std::weak_ptr<TombraSportsCoordinatorProtocol> m_coordinator;
    // Not owned. The view must detach itself before it is destroyed, or this pointer would dangle.
    TombraSportsReportEstimGridViewProtocol* m_view = nullptr;
};

}  // namespace quorva
