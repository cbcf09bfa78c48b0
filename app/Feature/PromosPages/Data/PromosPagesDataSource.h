#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/PromosPages/Data/PromosPagesDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace quorva {

// The promotion pages over HTTP, the address read from the remote configuration at each call.
class PromosPagesDataSource final : public PromosPagesDataSourceProtocol {
public:
    PromosPagesDataSource(std::shared_ptr<const MoyaProvider> provider,
                          std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    void fetchPromosPages(const std::string& appVersion, std::function<void(PromosPagesResult)> completion) override;

    // A refused body's log quotes only its start.
    static PromosPagesResult handleSuccessfulResponse(const platform::HttpResult& result);

private:
    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
