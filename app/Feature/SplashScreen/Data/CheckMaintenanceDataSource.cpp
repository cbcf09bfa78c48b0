/*
 * Asks the maintenance URL for a small JSON object and reports either its message and mode or one
 * CheckMaintenanceDataError. fetchMaintenance sends the request and sorts the reply by transport,
 * status and content, leaving the content to decode, whose error text goes to the log while the
 * caller gets only malformedJson.
 */
#include "app/Feature/SplashScreen/Data/CheckMaintenanceDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace quorva {

// Fails on invalid JSON, on a top level that is not an object and on a field of the wrong type.
// The text returned says which.
platform::Result<CheckMaintenanceDataModel, std::string> CheckMaintenanceDataModel::decode(const std::string& body) {
    const auto json = platform::BoundedJson::parseOrDiscarded(body);
    if (json.is_discarded()) return platform::err(std::string("dataCorrupted(The given data was not valid JSON.)"));
    if (!json.is_object()) return platform::err(std::string("typeMismatch(CheckMaintenanceDataModel)"));
    CheckMaintenanceDataModel model;
    // Pairs each key with the address of its model field, so both follow the same rules.
    for (const auto& [key, field] : {std::pair{"message", &model.message}, std::pair{"mode", &model.mode}}) {
        const auto found = json.find(key);
        // Both fields are optional: {"mode":"x"} or {"mode":"x","message":null} leaves message at
        // its default, while {"message":5} is refused.
        if (found == json.end() || found->is_null()) continue;
        if (!found->is_string()) return platform::err("typeMismatch(String, \"" + std::string(key) + "\")");
        *field = found->get<std::string>();
    }
    return platform::ok(model);
}

CheckMaintenanceDataSource::CheckMaintenanceDataSource(
    std::shared_ptr<const MoyaProvider> provider, std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

void CheckMaintenanceDataSource::fetchMaintenance(std::function<void(CheckMaintenanceResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->splashMaintenanceUrl(), ZNTApiTarget::Maintenance{}};
    // Captures completion but not this, so the data source may be destroyed before the reply
    // comes. Each path through the callback calls completion once.
    m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        // Named by hand because __func__ inside a lambda gives operator() and not the enclosing
        // method.
        static constexpr const char* kFunction = "fetchMaintenance(completion:)";
        if (result.isFailure()) {
            DLog::info("Network error: " + result.error().message, LogCallSite{__FILE__, kFunction, static_cast<std::uint32_t>(__LINE__)});
            completion(platform::err(CheckMaintenanceDataError::noInternet));
            return;
        }
        const platform::HttpResponse& response = result.value();
        // Checked before decoding, so a 503 with an HTML page is reported as apiStatus and not as
        // malformedJson.
        if (response.statusCode < 200 || response.statusCode > 399) {
            DLog::error(LogErrorDomain::maintenanceApiStatus,
                        "Api status error: statusCode(" + std::to_string(response.statusCode) + ")",
                        LogCallSite{__FILE__, kFunction, static_cast<std::uint32_t>(__LINE__)});
            completion(platform::err(CheckMaintenanceDataError::apiStatus));
            return;
        }
        auto model = CheckMaintenanceDataModel::decode(response.body);
        if (model.isFailure()) {
            DLog::error(LogErrorDomain::maintenanceApiDeserialization,
                        "Error while parsing JSON response " + model.error(), LogCallSite{__FILE__, kFunction, static_cast<std::uint32_t>(__LINE__)});
            completion(platform::err(CheckMaintenanceDataError::malformedJson));
            return;
        }
        completion(platform::ok(model.value()));
    });
}

}  // namespace quorva
