/*
 * Requests the adverts feed and sorts each answer into a list or one of three errors. The checks
 * run in a fixed order, transport, then status, then body, and the first that fails decides both
 * the error and the log line, so a refused status never reaches the decoder.
 */
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"

#include "app/Utils/Helpers/CancellableProxy.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

constexpr const char* kFunction = "handleNetworkReponse(_:)";

// The line is a parameter because __LINE__ written here would give this helper's line for each
// log.
LogCallSite site(std::uint32_t line) {
    return LogCallSite{__FILE__, kFunction, line};
}

}  // namespace

AdvertsDataSource::AdvertsDataSource(std::shared_ptr<const MoyaProvider> provider,
                                     std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

std::shared_ptr<Cancellable> AdvertsDataSource::fetchAdverts(const std::optional<std::string>& previewAdvertId,
                                                             const std::string& appVersion,
                                                             std::function<void(AdvertsResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->advertsUrl(), ZNTApiTarget::Adverts{previewAdvertId, appVersion}};
    // The callback holds the completion but not this object, which works because
    // handleNetworkResponse is static; the data source may go away while the request runs.
    return std::make_shared<CancellableProxy>(
        m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
            completion(handleNetworkResponse(result));
        }));
}

AdvertsResult AdvertsDataSource::handleNetworkResponse(const platform::HttpResult& result) {
    if (result.isFailure()) {
        DLog::info("Network error: " + result.error().message, site(__LINE__));
        return platform::err(AdvertsDataError::noInternet);
    }
    const platform::HttpResponse& response = result.value();
    // Both ends are accepted: 399 passes and 400 does not. A 3xx answer whose body is not JSON
    // therefore ends as malformedJson, not apiStatus.
    if (response.statusCode < 200 || response.statusCode > 399) {
        DLog::error(LogErrorDomain::advertsApiStatus, "Api status error: statusCode(" + std::to_string(response.statusCode) + ")",
                    site(__LINE__));
        return platform::err(AdvertsDataError::apiStatus);
    }
    auto adverts = AdvertDataModel::decodeList(response.body);
    if (adverts.isFailure()) {
        DLog::error(LogErrorDomain::advertsApiDeserialization, "Error while parsing JSON response " + adverts.error(),
                    site(__LINE__));
        return platform::err(AdvertsDataError::malformedJson);
    }
    return platform::ok(std::move(adverts.value()));
}

}  // namespace quorva
