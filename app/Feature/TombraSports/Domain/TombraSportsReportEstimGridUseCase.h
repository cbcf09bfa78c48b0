/*
 * Declares the estimation work on one grid: picks are read and toggled, sent for an estimate, then
 * copied to the play draft. The object holds nothing but its five shared collaborators, so no grid
 * is current: each public method names its grid by numTirInterne. Most answers are returned
 * directly, while an estimate arrives through its callback.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsDraftRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridDraftRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "platform/core/Clock.h"

#include <memory>

namespace quorva {

class TombraSportsReportEstimGridUseCase final : public TombraSportsReportEstimGridUseCaseProtocol {
public:
    TombraSportsReportEstimGridUseCase(
        std::shared_ptr<TombraSportsRepositoryProtocol> tombraSportsRepository,
        std::shared_ptr<TombraSportsReportEstimGridDraftRepositoryProtocol> estimationDraftRepository,
        std::shared_ptr<TombraSportsReportEstimGridRepositoryProtocol> reportEstimatorGridRepository,
        std::shared_ptr<TombraSportsDraftRepositoryProtocol> draftRepository,
        std::shared_ptr<const platform::ClockProtocol> clock);

    // A returned draft does not prove that one is stored, since the winning labels of resulted
    // matches can stand in for it.
    std::optional<TombraSportsReportEstimDraftDomainModel> getDraft(std::int64_t numTirInterne) override;
    std::optional<TombraSportsReportEstimDraftDomainModel> toggleOutcome(std::int64_t numTirInterne,
                                                                         std::int64_t eventId,
                                                                         const std::string& label) override;
    // Success and error both reach the caller through the completion, as nothing is returned here.
    void estimate(std::int64_t numTirInterne, EstimateCompletion completion) override;
    // The result must be tested before the play draft is read: notFound and maxBetsReached are its
    // two failures.
    CopyResult copyToPlayGrid(std::int64_t numTirInterne) override;
    std::map<std::int64_t, TombraSportsEventBet> getEvents(std::int64_t numTirInterne,
                                                           const TombraSportsGridDataModel& grid) override;
    void removeDraft(std::int64_t numTirInterne) override;

    // One division per row in the answer's order; the amount is the first euro entry's
    // value / 10^scale, none when that entry lacks either.
    static EstimateResult mapEstimates(const TombraSportsReportEstimGridDataSourceProtocol::EstimateResult& result,
                                       const TombraSportsGridDataModel& grid);

private:
    // The estimation draft's picks, when a first pick stored one.
    std::optional<std::map<std::int64_t, TombraSportsEventBet>> storedPicks(std::int64_t numTirInterne) const;

    std::shared_ptr<TombraSportsRepositoryProtocol> m_tombraSportsRepository;
    // Estimation picks sit behind this interface, apart from the play drafts of m_draftRepository.
    std::shared_ptr<TombraSportsReportEstimGridDraftRepositoryProtocol> m_estimationDraftRepository;
    std::shared_ptr<TombraSportsReportEstimGridRepositoryProtocol> m_reportEstimatorGridRepository;
    std::shared_ptr<TombraSportsDraftRepositoryProtocol> m_draftRepository;
    // Pointer to const: the use case can read the clock but not change it.
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
