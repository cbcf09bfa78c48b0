#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimDraftDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridDomainError.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimPlayGridDomainError.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The estimation draft of one grid (one label per match, in memory), its estimate and its
// copy into the stored play draft. Main thread only.
class TombraSportsReportEstimGridUseCaseProtocol {
public:
    using EstimateResult =
        platform::Result<std::vector<TombraSportsReportEstimDomainModel>, TombraSportsReportEstimGridDomainError>;
    using EstimateCompletion = std::function<void(EstimateResult)>;
    using CopyResult = platform::Result<TombraSportsDraftDomainModel, TombraSportsReportEstimPlayGridDomainError>;

    virtual ~TombraSportsReportEstimGridUseCaseProtocol() = default;

    // The stored picks, or the winning labels of the matches already resulted (not stored).
    virtual std::optional<TombraSportsReportEstimDraftDomainModel> getDraft(std::int64_t numTirInterne) = 0;
    virtual std::optional<TombraSportsReportEstimDraftDomainModel> toggleOutcome(std::int64_t numTirInterne,
                                                                                 std::int64_t eventId,
                                                                                 const std::string& label) = 0;
    // Called back exactly once.
    virtual void estimate(std::int64_t numTirInterne, EstimateCompletion completion) = 0;
    virtual CopyResult copyToPlayGrid(std::int64_t numTirInterne) = 0;
    virtual std::map<std::int64_t, TombraSportsEventBet> getEvents(std::int64_t numTirInterne,
                                                                   const TombraSportsGridDataModel& grid) = 0;
    virtual void removeDraft(std::int64_t numTirInterne) = 0;
};

}  // namespace quorva
