#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace quorva {

// The adverts feed over HTTP: the address from the remote configuration, status 200-399, then
// the strict decoding of the whole list.
class AdvertsDataSource final : public AdvertsDataSourceProtocol {
public:
    AdvertsDataSource(std::shared_ptr<const MoyaProvider> provider,
                      std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    std::shared_ptr<Cancellable> fetchAdverts(const std::optional<std::string>& previewAdvertId,
                                              const std::string& appVersion,
                                              std::function<void(AdvertsResult)> completion) override;

    // What one delivered answer (or transport failure) becomes, with its log line.
    static AdvertsResult handleNetworkResponse(const platform::HttpResult& result);

private:
    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
