/*
 * Abstracts the request that estimates a grid's prizes from a list of bets; the bet list and
 * completion types are those of the remote data source.
 */
#pragma once

#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSourceProtocol.h"

namespace quorva {

class TombraSportsReportEstimGridRepositoryProtocol {
public:
    using Bets = TombraSportsReportEstimGridDataSourceProtocol::Bets;
    using Completion = TombraSportsReportEstimGridDataSourceProtocol::Completion;

    virtual ~TombraSportsReportEstimGridRepositoryProtocol() = default;
    virtual void estimateReports(std::int64_t gameId, std::int64_t poolId, const Bets& bets, Completion completion) = 0;
};

}  // namespace quorva
