/*
 * Declares the HTTP source of promotions, which joins a provider that sends requests with a
 * configuration that supplies their addresses. Each fetch passes what it receives through the
 * matching static handler before completing.
 */
#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/Promos/Data/PromosDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace quorva {

// The promotions endpoints over HTTP, their addresses read from the remote configuration at
// every call.
class PromosDataSource final : public PromosDataSourceProtocol {
public:
    PromosDataSource(std::shared_ptr<const MoyaProvider> provider,
                     std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    void fetchPromos(const std::optional<std::string>& previewId, std::function<void(PromosResult)> completion) override;
    void fetchLastPromo(std::function<void(LastPromoResult)> completion) override;

    // Static, so an HttpResult can be turned into its outcome without a provider or a request.
    static PromosResult handleSuccessfulResponse(const platform::HttpResult& result);
    static LastPromoResult handleLastPromoSuccessfulResponse(const platform::HttpResult& result);

private:
    // Both pointers are dereferenced without a check in every fetch, so neither may be null.
    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
