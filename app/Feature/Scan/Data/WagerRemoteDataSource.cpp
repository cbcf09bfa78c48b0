/*
 * Sends one ticket check through the provider and sorts its outcome into wagers or an error. A
 * request that brings no response becomes noInternet, whatever the transport's reason, a status
 * outside the accepted range apiStatus, and a body that cannot be decoded malformedJson. The
 * detailed reason goes only to the log, since the caller gets just the error value.
 */
#include "app/Feature/Scan/Data/WagerRemoteDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

WagerRemoteDataSource::WagerRemoteDataSource(std::shared_ptr<MoyaProvider> provider,
                                             std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

void WagerRemoteDataSource::getWagers(const std::string& wagerNums, const std::string& token,
                                      const std::string& formattedDate, const std::string& userAgent,
                                      Completion completion) {
    ZNTApiTarget target{m_configurationUseCase->rcdUrl(), ZNTApiTarget::Wagers{wagerNums, token, formattedDate, userAgent}};
    // Captures the completion but not this: handleSuccessfulResponse is static, so the callback
    // does not depend on this object still existing when the answer comes.
    m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        if (result.isFailure()) {
            DLOG_INFO("Network error: " + result.error().message);
            completion(platform::err(WagerDataError::noInternet));
            return;
        }
        completion(handleSuccessfulResponse(result.value()));
    });
}

WagerRemoteDataSource::Result WagerRemoteDataSource::handleSuccessfulResponse(const platform::HttpResponse& response) {
    // The status is judged before the body is read: 399 goes on to the decoder, 400 does not.
    if (response.statusCode < 200 || response.statusCode > 399) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::scanApiStatus,
                           "Api status error: status code " + std::to_string(response.statusCode));
        return platform::err(WagerDataError::apiStatus);
    }
    auto decoded = WagerDataModel::decodeList(response.body);
    if (decoded.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::scanApiDeserialization,
                           "Error while parsing JSON response " + decoded.error());
        return platform::err(WagerDataError::malformedJson);
    }
    return platform::ok(std::move(decoded.value()));
}

}  // namespace quorva
