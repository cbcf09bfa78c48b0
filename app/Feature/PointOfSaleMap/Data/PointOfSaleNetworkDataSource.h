/*
 * Declares the HTTP side of the retailer search. getRetailers() takes the address from the
 * configuration, sends the request through the provider and passes the answer through
 * handleResponse() to the callback.
 */
#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Feature/PointOfSaleMap/Data/PointOfSaleNetworkDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace quorva {

// The retailer search over HTTP, its address read from the remote configuration at each search.
class PointOfSaleNetworkDataSource final : public PointOfSaleNetworkDataSourceProtocol {
public:
    PointOfSaleNetworkDataSource(std::shared_ptr<const MoyaProvider> provider,
                                 std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) override;

    // Uses no member, so a result can be mapped without a provider or a configuration.
    static RetailerResult handleResponse(const platform::HttpResult& result);

private:
    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
