/*
 * Sends the picks of a grid to the estimated-shares service and returns its rows per division.
 * estimateReports builds the URL and the target, then works in two asynchronous steps: it asks the
 * factory for a provider, secured or not as configured, and sends the request through it. A
 * received answer goes to the static handleSuccessfulResponse, which sorts refusals from rows. The
 * callbacks capture what they need by value and not the data source, so an estimate under way
 * still completes after the data source is gone.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSource.h"

#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimErrorDataModel.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

TombraSportsReportEstimGridDataSource::TombraSportsReportEstimGridDataSource(
    std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
    std::shared_ptr<MoyaProviderFactory> moyaProviderFactory, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_moyaProviderFactory(std::move(moyaProviderFactory)),
      m_mainQueue(std::move(mainQueue)) {}

std::string TombraSportsReportEstimGridDataSource::marks(const Bets& bets) {
    std::string text;
    // The separator goes in before a mark once there is text, so none is left at either end. The
    // picks {"1", "2"}, none and {"N"} give "1-2-N-N".
    const auto append = [&text](const std::string& mark) {
        if (!text.empty()) text += '-';
        text += mark;
    };
    for (const auto& bet : bets) {
        if (!bet) {
            append("N");
            continue;
        }
        // A pick that is present but has no labels adds nothing, unlike a missing pick, which adds
        // "N".
        for (const auto& label : *bet) append(label);
    }
    return text;
}

void TombraSportsReportEstimGridDataSource::estimateReports(std::int64_t gameId, std::int64_t poolId, const Bets& bets,
                                                            Completion completion) {
    const auto url = TombraSportsPoolServiceRequest::url(m_configurationUseCase->tombraEstimatedSharesUrlString(),
                                                         gameId, poolId);
    if (!url) {
        // Runs the completion before estimateReports returns, with no provider asked for.
        completion(platform::err(TombraSportsReportEstimGridDataError::noServerUrl));
        return;
    }
    // The picks are turned into text now, since `bets` is the caller's reference and may be gone
    // when the provider arrives.
    ZNTApiTarget target{*url, ZNTApiTarget::TombraReportEstimator{marks(bets)}};
    const bool isSecured = m_configurationUseCase->isTombraEstimatedSharesSecured();
    // A local copy of the pointer, so the callback can capture the queue without capturing `this`.
    auto queue = m_mainQueue;
    // The callback is mutable so that it can move the completion out; in a const one std::move
    // would copy it. Either path below takes the completion away, so the callback serves for one
    // call.
    m_moyaProviderFactory->getProvider(
        isSecured, [target = std::move(target), queue, completion = std::move(completion)](
                       MoyaProviderFactory::ProviderResult provider) mutable {
            if (provider.isFailure()) {
                // Without the client certificate the service cannot be reached at all.
                DLOG_INFO("Network error: " + provider.error().message);
                // There is no request here to bring the result to the main queue, so the failure
                // is posted there to keep the protocol's promise.
                queue->async([completion = std::move(completion)] {
                    completion(platform::err(TombraSportsReportEstimGridDataError::noInternet));
                });
                return;
            }
            provider.value()->request(target, [completion = std::move(completion)](platform::HttpResult result) {
                if (result.isFailure()) {
                    DLOG_INFO("Network error: " + TombraSportsPoolServiceRequest::describe(result.error()));
                    completion(platform::err(TombraSportsReportEstimGridDataError::noInternet));
                    return;
                }
                completion(handleSuccessfulResponse(result.value()));
            });
        });
}

TombraSportsReportEstimGridDataSource::EstimateResult TombraSportsReportEstimGridDataSource::handleSuccessfulResponse(
    const platform::HttpResponse& response) {
    if (!TombraSportsPoolServiceRequest::isSuccessStatus(response.statusCode)) {
        const auto refusal = TombraSportsReportEstimErrorDataModel::decode(response.body);
        // The body has the same form as a quick pick's refusal, but the codes belong to this
        // service: "1" gives noStatistics and is not logged as an error, while another code or an
        // unreadable body gives apiStatus.
        if (refusal && refusal->code == kTombraSportsReportEstimNoStatisticsCode) {
            return platform::err(TombraSportsReportEstimGridDataError::noStatistics);
        }
        DLOG_ERROR_MESSAGE(LogErrorDomain::tombraSportsApiReportEstimStatus,
                           "Api status error: status code " + std::to_string(response.statusCode));
        return platform::err(TombraSportsReportEstimGridDataError::apiStatus);
    }
    auto rows = TombraSportsReportEstimDataModel::decode(response.body);
    if (rows.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::tombraSportsApiReportEstimDeserialization,
                           "Error while parsing JSON response " + rows.error());
        return platform::err(TombraSportsReportEstimGridDataError::malformedJson);
    }
    return platform::ok(std::move(rows).value());
}

}  // namespace quorva
