#pragma once

#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimDataModel.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataError.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

class TombraSportsReportEstimGridDataSourceProtocol {
public:
    using EstimateResult =
        platform::Result<std::vector<TombraSportsReportEstimDataModel>, TombraSportsReportEstimGridDataError>;
    using Completion = std::function<void(EstimateResult)>;
    // One element per match in grid order: none when not picked, else the picked labels.
    using Bets = std::vector<std::optional<std::vector<std::string>>>;

    virtual ~TombraSportsReportEstimGridDataSourceProtocol() = default;
    // Called back exactly once: at once when the URL is not valid, else on the main queue.
    virtual void estimateReports(std::int64_t gameId, std::int64_t poolId, const Bets& bets, Completion completion) = 0;
};

}  // namespace quorva
