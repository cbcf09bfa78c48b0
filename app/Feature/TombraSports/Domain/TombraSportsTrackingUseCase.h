/*
 * Passes the screens' analytics hits on to the tracking repository, one call for one call, with
 * the arguments in the same order. The repository's interface extends the one implemented here, so
 * the method names match on both sides. Nothing is filtered, queued or remembered in between.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Forwards each hit unchanged to the repository.
class TombraSportsTrackingUseCase final : public TombraSportsTrackingUseCaseProtocol {
public:
    // The repository must not be null: each method calls through it unchecked.
    explicit TombraSportsTrackingUseCase(std::shared_ptr<TombraSportsTrackingRepositoryProtocol> trackingRepository)
        : m_repository(std::move(trackingRepository)) {}

    void trackOpenGridsPage() override { m_repository->trackOpenGridsPage(); }
    // One call here stands for both the screen hit and the push event; their order is kept behind
    // the repository.
    void trackPlayGridPage(const std::string& typeDeeplink) override { m_repository->trackPlayGridPage(typeDeeplink); }
    void trackQuickPickWeightPage() override { m_repository->trackQuickPickWeightPage(); }
    void trackResultsAndReportsPage() override { m_repository->trackResultsAndReportsPage(); }
    void trackResultedGridPage(const std::string& name) override { m_repository->trackResultedGridPage(name); }
    void trackReportEstimatorPage() override { m_repository->trackReportEstimatorPage(); }
    void trackReportEstimatorGridPage(const std::string& typeDeeplink, const std::string& name) override {
        m_repository->trackReportEstimatorGridPage(typeDeeplink, name);
    }
    // The model is passed by reference and not kept, so it need only live for the call.
    void trackGridValidation(const TombraSportsGridValidationTrackingModel& model) override {
        m_repository->trackGridValidation(model);
    }
    void trackMyBetsResultsPage(const std::string& name) override { m_repository->trackMyBetsResultsPage(name); }
    void trackGridClick(const std::string& name) override { m_repository->trackGridClick(name); }
    void trackValidateClick() override { m_repository->trackValidateClick(); }
    void trackQuickPickClick(const std::string& name) override { m_repository->trackQuickPickClick(name); }
    void trackEstimateClick(bool isRefresh, const std::string& state) override {
        m_repository->trackEstimateClick(isRefresh, state);
    }
    void trackPlayThisGridClick(const std::string& state) override { m_repository->trackPlayThisGridClick(state); }
    void trackStatsPicto(const std::string& gridType) override { m_repository->trackStatsPicto(gridType); }
    void trackResultsFilterClick(const std::string& name) override { m_repository->trackResultsFilterClick(name); }

private:
    // The wider repository type also offers trackGeneratedCode, which this class does not expose,
    // so code holding just the use case cannot send that event.
    std::shared_ptr<TombraSportsTrackingRepositoryProtocol> m_repository;
};

}  // namespace quorva
