/*
 * Asks the server for its clock and reduces the answer to one ServerDateResult, whole seconds
 * since 1970 or an error. An answer passes three gates in order: transport, HTTP status, then the
 * JSON body. A gate that refuses it logs a record, completes with its own error and returns, so
 * the completion runs once per answer from the provider.
 */
#include "app/Feature/SplashScreen/Data/ServerDateDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>

namespace quorva {

namespace {

// The records are written from the request's completion, under the operation's own name.
constexpr const char* kFunction = "retrieveServerTime(completion:)";

// The caller passes __LINE__ because the macro expands where it is written; used in here it would
// give this line for each record.
LogCallSite site(std::uint32_t line) { return LogCallSite{__FILE__, kFunction, line}; }

// Seconds since 1970: a negative value, or one later than the app's dates can hold, is a
// decoding error rather than a wrapped date.
const std::uint64_t kLatestTimestamp = static_cast<std::uint64_t>(
    std::chrono::duration_cast<std::chrono::seconds>(platform::Date::max().time_since_epoch()).count() - 1);

}  // namespace

ServerDateDataSource::ServerDateDataSource(std::shared_ptr<const MoyaProvider> provider,
                                           std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

std::shared_ptr<platform::HttpTask> ServerDateDataSource::retrieveServerTime(
    std::function<void(ServerDateResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->splashDateUrl(), ZNTApiTarget::ServerDate{}};
    // The callback captures the completion and not this object, so it stays valid if the data
    // source is destroyed while the request runs.
    return m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        if (result.isFailure()) {
            DLog::info("Network error: " + result.error().message, site(__LINE__));
            completion(platform::err(ServerDateDataError::noInternet));
            return;
        }
        const platform::HttpResponse& response = result.value();
        // 200 to 399 pass, so a 304 goes on to the body check while a 404 stops here.
        if (response.statusCode < 200 || response.statusCode > 399) {
            DLog::error(LogErrorDomain::technicalApiServerDateStatus,
                        "Api status error: statusCode(" + std::to_string(response.statusCode) + ")", site(__LINE__));
            completion(platform::err(ServerDateDataError::apiStatus));
            return;
        }
        const auto json = platform::BoundedJson::parseOrDiscarded(response.body);
        // The order matters: the key is looked up after the object test and read as a number after
        // the type test. Values such as -5, 1.5 or "12" are not unsigned numbers and fail.
        const bool decodes = !json.is_discarded() && json.is_object() && json.contains("timestamp") &&
                             json["timestamp"].is_number_unsigned() &&
                             json["timestamp"].get<std::uint64_t>() <= kLatestTimestamp;
        if (!decodes) {
            DLog::error(LogErrorDomain::technicalApiServerDateDeserialization,
                        "Error while parsing JSON response keyNotFound or typeMismatch(\"timestamp\")", site(__LINE__));
            completion(platform::err(ServerDateDataError::malformedJson));
            return;
        }
        // The limit checked above keeps the value within the signed range, so the change of type
        // cannot wrap.
        completion(platform::ok(json["timestamp"].get<std::int64_t>()));
    });
}

}  // namespace quorva
