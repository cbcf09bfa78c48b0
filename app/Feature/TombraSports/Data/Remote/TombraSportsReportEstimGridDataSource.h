#pragma once

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>

namespace quorva {

// The estimated-shares service: one GET per estimate, never retried, with the provider the
// configuration's security flag asks for.
class TombraSportsReportEstimGridDataSource final : public TombraSportsReportEstimGridDataSourceProtocol {
public:
    TombraSportsReportEstimGridDataSource(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                          std::shared_ptr<MoyaProviderFactory> moyaProviderFactory,
                                          std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    void estimateReports(std::int64_t gameId, std::int64_t poolId, const Bets& bets, Completion completion) override;

    // The picks as sent: a missing pick as "N", every label of a pick, all joined by "-".
    static std::string marks(const Bets& bets);

    // A received answer (status and body) as the result.
    static EstimateResult handleSuccessfulResponse(const platform::HttpResponse& response);

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<MoyaProviderFactory> m_moyaProviderFactory;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
