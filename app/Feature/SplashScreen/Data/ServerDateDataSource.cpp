#include "app/Feature/SplashScreen/Data/ServerDateDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include <nlohmann/json.hpp>

namespace quorva {

ServerDateDataSource::ServerDateDataSource(std::shared_ptr<const MoyaProvider> provider,
                                           std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

std::shared_ptr<platform::HttpTask> ServerDateDataSource::retrieveServerTime(
    std::function<void(ServerDateResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->splashDateUrl(), ZNTApiTarget::ServerDate{}};
    return m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        if (result.isFailure()) {
            DLOG_INFO("Network error: " + result.error().message);
            completion(platform::err(ServerDateDataError::noInternet));
            return;
        }
        const platform::HttpResponse& response = result.value();
        if (response.statusCode < 200 || response.statusCode > 399) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::technicalApiServerDateStatus,
                               "Api status error: statusCode(" + std::to_string(response.statusCode) + ")");
            completion(platform::err(ServerDateDataError::apiStatus));
            return;
        }
        const auto json = nlohmann::json::parse(response.body, nullptr, false);
        const bool decodes = !json.is_discarded() && json.is_object() && json.contains("timestamp") &&
                             json["timestamp"].is_number_integer();
        if (!decodes) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::technicalApiServerDateDeserialization,
                               "Error while parsing JSON response keyNotFound or typeMismatch(\"timestamp\")");
            completion(platform::err(ServerDateDataError::malformedJson));
            return;
        }
        completion(platform::ok(json["timestamp"].get<std::int64_t>()));
    });
}

}  // namespace quorva
