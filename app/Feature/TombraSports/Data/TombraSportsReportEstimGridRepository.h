/*
 * Passes report estimates from the domain's protocol to the data source that computes or fetches
 * them, holding no state between calls.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Forwards the estimate to the service unchanged.
class TombraSportsReportEstimGridRepository final : public TombraSportsReportEstimGridRepositoryProtocol {
public:
    explicit TombraSportsReportEstimGridRepository(std::shared_ptr<TombraSportsReportEstimGridDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    // The bets are only borrowed for the call, whereas the completion is moved and belongs to the
    // data source afterwards.
    void estimateReports(std::int64_t gameId, std::int64_t poolId, const Bets& bets, Completion completion) override {
        m_dataSource->estimateReports(gameId, poolId, bets, std::move(completion));
    }

private:
    // Must not be null, as estimateReports uses it unchecked.
    std::shared_ptr<TombraSportsReportEstimGridDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
