/*
 * Declares the presenter of the estimator's list, which holds no grids itself and only passes them
 * from the use case to the view. Attach a view before calling loadGrids, since the sections aren't
 * kept for one attached later.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimatorUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewProtocol.h"

#include <memory>

namespace quorva {

// The estimator's list: the open grids, then those waiting for their results.
class TombraSportsReportEstimatorPresenter {
public:
    TombraSportsReportEstimatorPresenter(std::shared_ptr<TombraSportsReportEstimatorUseCaseProtocol> reportEstimatorUseCase,
                                         std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase)
        : m_useCase(std::move(reportEstimatorUseCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

    void attachView(TombraSportsReportEstimatorViewProtocol* view) { m_view = view; }
    // Must be called before the view is destroyed, because the pointer to it isn't owned.
    void detachView() { m_view = nullptr; }
    void setCoordinator(std::weak_ptr<TombraSportsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void loadGrids();
    // Kept apart from loadGrids, so the list can be reloaded without counting another page view.
    void trackPage() { m_trackingUseCase->trackReportEstimatorPage(); }
    void openGrid(std::int64_t numTirInterne);

private:
    std::shared_ptr<TombraSportsReportEstimatorUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    // Weak: once the coordinator is gone, openGrid does nothing.
    std::weak_ptr<TombraSportsCoordinatorProtocol> m_coordinator;
    TombraSportsReportEstimatorViewProtocol* m_view = nullptr;
};

}  // namespace quorva
