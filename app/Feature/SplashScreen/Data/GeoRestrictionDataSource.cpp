/*
 * Asks a configured URL whether the app may be used from the current place and reduces the answer
 * to a yes or no with an optional message. A transport failure is logged, counted as a technical
 * hit and reported as noInternet. Any other answer goes through the status check and then decode,
 * each with its own error. A refusal is thus a successful result with isAllowed false, not an
 * error.
 */
#include "app/Feature/SplashScreen/Data/GeoRestrictionDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/net/HttpErrorCode.h"
#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace quorva {

platform::Result<GeoRestrictionResponse, std::string> GeoRestrictionResponse::decode(const std::string& body) {
    const auto json = platform::BoundedJson::parseOrDiscarded(body);
    if (json.is_discarded()) return platform::err(std::string("dataCorrupted(The given data was not valid JSON.)"));
    if (!json.is_object()) return platform::err(std::string("typeMismatch(GeoRestrictionResponse)"));
    GeoRestrictionResponse response;
    const auto access = json.find("access");
    if (access == json.end()) return platform::err(std::string("keyNotFound(\"access\")"));
    // A null "access" ends here as a type mismatch, not as a missing key. So does a JSON boolean:
    // {"access": true} fails, while {"access": "true"} decodes.
    if (!access->is_string()) return platform::err(std::string("typeMismatch(String, \"access\")"));
    response.access = access->get<std::string>();
    // A null message counts as absent, but a number or an object fails the whole answer even when
    // "access" is valid.
    if (const auto message = json.find("message"); message != json.end() && !message->is_null()) {
        if (!message->is_string()) return platform::err(std::string("typeMismatch(String, \"message\")"));
        response.message = message->get<std::string>();
    }
    return platform::ok(response);
}

GeoRestrictionDataSource::GeoRestrictionDataSource(
    std::shared_ptr<const MoyaProvider> provider, std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
    std::shared_ptr<const TechnicalHitTrackingProtocol> tracking)
    : m_provider(std::move(provider)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_tracking(std::move(tracking)) {}

void GeoRestrictionDataSource::checkGeoRestriction(std::function<void(GeoRestrictionResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->splashGeoRestrictionUrl(), ZNTApiTarget::Georestriction{}};
    // The callback holds the tracking and the completion but not this object, so it still works if
    // the data source is gone when the answer comes. That is why handleSuccessfulResponse is
    // static.
    m_provider->request(target, [tracking = m_tracking, completion = std::move(completion)](platform::HttpResult result) {
        if (result.isFailure()) {
            const platform::HttpError& error = result.error();
            DLog::info("Network error: " + error.message,
                       LogCallSite{__FILE__, "checkGeoRestriction(completion:)", static_cast<std::uint32_t>(__LINE__)});
            // The hit is skipped when there is no tracking or it gives no sender; the completion
            // below still runs.
            if (auto atInternet = tracking ? tracking->atInternet() : nullptr) {
                const bool timedOut = error.code == platform::HttpErrorCode::timedOut;
                atInternet->sendTechnicalHit(
                    std::string("service_tiers::georestriction::") + (timedOut ? "timeout" : "erreur_technique"),
                    timedOut ? 1301 : 1302);
            }
            completion(platform::err(GeoRestrictionDataError::noInternet));
            return;
        }
        completion(handleSuccessfulResponse(result.value()));
    });
}

GeoRestrictionResult GeoRestrictionDataSource::handleSuccessfulResponse(const platform::HttpResponse& response) {
    static constexpr const char* kFunction = "handleSuccessfulResponse(_:)";
    // Both bounds pass: 200 and 399 go on to decoding, 199 and 400 stop here. A 304 without a JSON
    // object therefore ends as malformedJson, not as apiStatus.
    if (response.statusCode < 200 || response.statusCode > 399) {
        DLog::error(LogErrorDomain::geoRestrictionApiStatus,
                    "Error while getting GeoRestriction status: statusCode(" + std::to_string(response.statusCode) + ")",
                    LogCallSite{__FILE__, kFunction, static_cast<std::uint32_t>(__LINE__)});
        return platform::err(GeoRestrictionDataError::apiStatus);
    }
    auto decoded = GeoRestrictionResponse::decode(response.body);
    if (decoded.isFailure()) {
        DLog::error(LogErrorDomain::geoRestrictionDeserialization, "Error while parsing JSON response " + decoded.error(),
                    LogCallSite{__FILE__, kFunction, static_cast<std::uint32_t>(__LINE__)});
        return platform::err(GeoRestrictionDataError::malformedJson);
    }
    // The comparison is exact, so "True", "1" or an empty text all mean not allowed.
    return platform::ok(GeoRestrictionDataModel{decoded.value().access == "true", decoded.value().message});
}

}  // namespace quorva
