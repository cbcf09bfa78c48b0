/*
 * Sends a retailer search and turns the HTTP answer into a list of retailers or a single error.
 * handleResponse() looks at the transport, then the status, then the JSON; the first to fail is
 * logged and decides the result.
 */
#include "app/Feature/PointOfSaleMap/Data/PointOfSaleNetworkDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

PointOfSaleNetworkDataSource::PointOfSaleNetworkDataSource(std::shared_ptr<const MoyaProvider> provider,
                                                           std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

void PointOfSaleNetworkDataSource::getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) {
    const ZNTApiTarget target{m_configurationUseCase->mapRetailersUrl(), ZNTApiTarget::Retailers{centre.latitude, centre.longitude}};
    // The lambda holds the callback but not `this`, so an answer may arrive after the data source
    // is gone.
    m_provider->request(target, [onResult = std::move(onResult)](platform::HttpResult result) { onResult(handleResponse(result)); });
}

RetailerResult PointOfSaleNetworkDataSource::handleResponse(const platform::HttpResult& result) {
    const LogCallSite site{__FILE__, "getRetailers(coordinates:onResult:)", __LINE__};
    if (result.isFailure()) {
        DLog::info("Network error: " + result.error().message, site);
        return RetailerResultError::noInternet;
    }
    const int status = result.value().statusCode;
    // Redirect codes pass as well: a 304 with an empty body goes on to the decoder and ends as
    // malformedJson, while a 404 stops here as apiStatus.
    if (status < 200 || status > 399) {
        DLog::error(LogErrorDomain::pointOfSalesApiStatus, "Api status error: statusCode(" + std::to_string(status) + ")", site);
        return RetailerResultError::apiStatus;
    }
    std::string decodingError;
    auto retailers = ZNTRetailerDataModel::decodeList(result.value().body, &decodingError);
    if (!retailers) {
        DLog::error(LogErrorDomain::pointOfSalesApiDeserialization, "Error while parsing JSON response " + decodingError, site);
        return RetailerResultError::malformedJson;
    }
    return std::move(*retailers);
}

}  // namespace quorva
