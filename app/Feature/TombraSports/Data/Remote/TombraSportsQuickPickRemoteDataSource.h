#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <string>
#include <utility>

namespace quorva {

// The client of the pool-selection service's quick pick: a plain POST, never with the client
// certificate. Always held by shared_ptr: an answer that arrives once the data source is gone
// is dropped, a transport failure is still reported.
class TombraSportsQuickPickRemoteDataSource final
    : public TombraSportsQuickPickRemoteDataSourceProtocol,
      public std::enable_shared_from_this<TombraSportsQuickPickRemoteDataSource> {
public:
    TombraSportsQuickPickRemoteDataSource(std::shared_ptr<MoyaProvider> provider,
                                          std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase);

    void quickPick(std::int64_t gameId, std::int64_t poolId, const TombraSportsQuickPickMode& mode,
                   Completion completion) override;

    // ("quickpick_mode", "formula") of the request body.
    static std::pair<std::string, std::string> requestTexts(const TombraSportsQuickPickMode& mode);

    // A received answer (status and body) as the result.
    static QuickPickResult handleSuccessQuickPick(const platform::HttpResponse& response);

private:
    std::shared_ptr<MoyaProvider> m_provider;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
