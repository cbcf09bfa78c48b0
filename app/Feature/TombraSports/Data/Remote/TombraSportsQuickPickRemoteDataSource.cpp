/*
 * Asks the pool-selection service for a quick pick and turns its answer into labels per match or a
 * TombraSportsQuickPickDataError. quickPick builds the URL from the configuration, translates the
 * mode into the two body texts and posts them through the provider. The provider's callback
 * reports a transport failure itself and hands a received answer to handleSuccessQuickPick, which
 * looks at the status before it reads the body. That method is static and uses the response alone,
 * so it can be called without a data source.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSource.h"

#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickErrorDataModel.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickResponse.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

// These texts go into the request body as they are, so changing one changes what the service
// receives.
std::string_view formula(TombraSportsQuickPickModeWeight weight) {
    switch (weight) {
        case TombraSportsQuickPickModeWeight::oneSimple: return "simple";
        case TombraSportsQuickPickModeWeight::oneDouble: return "one double";
        case TombraSportsQuickPickModeWeight::twoDoubles: return "two doubles";
        case TombraSportsQuickPickModeWeight::threeDoubles: return "three doubles";
        case TombraSportsQuickPickModeWeight::oneTriple: return "one triple";
        case TombraSportsQuickPickModeWeight::oneDoubleOneTriple: return "one double and one triple";
    }
    // Reached only by a value outside the enumerators, for instance one made by a cast; the switch
    // has no default, so a compiler can warn when a new weight is not handled.
    return "simple";
}

}  // namespace

TombraSportsQuickPickRemoteDataSource::TombraSportsQuickPickRemoteDataSource(
    std::shared_ptr<MoyaProvider> provider, std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

std::pair<std::string, std::string> TombraSportsQuickPickRemoteDataSource::requestTexts(
    const TombraSportsQuickPickMode& mode) {
    // The modes without a weight still send a formula, fixed to "simple".
    if (std::holds_alternative<TombraSportsQuickPickMode::Gambling>(mode.value)) return {"gambling", "simple"};
    if (std::holds_alternative<TombraSportsQuickPickMode::Secured>(mode.value)) return {"secured", "simple"};
    // Whatever is neither Gambling nor Secured is taken as Weighted; std::get throws
    // std::bad_variant_access if the variant holds another alternative, so a new mode needs its
    // own line above.
    return {"weighted", std::string(formula(std::get<TombraSportsQuickPickMode::Weighted>(mode.value).weight))};
}

void TombraSportsQuickPickRemoteDataSource::quickPick(std::int64_t gameId, std::int64_t poolId,
                                                      const TombraSportsQuickPickMode& mode, Completion completion) {
    const auto url =
        TombraSportsPoolServiceRequest::url(m_configurationUseCase->tombraQuickPickUrlString(), gameId, poolId);
    // Without a URL nothing is sent, and the completion runs before quickPick returns.
    if (!url) {
        completion(platform::err(TombraSportsQuickPickDataError::noServerUrl));
        return;
    }
    auto [quickPickMode, formulaText] = requestTexts(mode);
    // The callback holds a weak reference, so a pending request does not keep the data source
    // alive.
    std::weak_ptr<TombraSportsQuickPickRemoteDataSource> weakSelf = weak_from_this();
    m_provider->request(ZNTApiTarget{*url, ZNTApiTarget::TombraQuickPick{std::move(quickPickMode), std::move(formulaText)}},
                        [weakSelf, completion = std::move(completion)](platform::HttpResult result) {
                            // Tested before the weak reference, because a transport failure is
                            // reported even when the data source is gone.
                            if (result.isFailure()) {
                                DLOG_INFO("Network error: " + TombraSportsPoolServiceRequest::describe(result.error()));
                                completion(platform::err(TombraSportsQuickPickDataError::noInternet));
                                return;
                            }
                            // Here the completion is not called at all, so a caller that lets go
                            // of the data source must not wait for an answer.
                            if (weakSelf.expired()) return;
                            completion(handleSuccessQuickPick(result.value()));
                        });
}

TombraSportsQuickPickRemoteDataSource::QuickPickResult TombraSportsQuickPickRemoteDataSource::handleSuccessQuickPick(
    const platform::HttpResponse& response) {
    if (!TombraSportsPoolServiceRequest::isSuccessStatus(response.statusCode)) {
        const auto refusal = TombraSportsQuickPickErrorDataModel::decode(response.body);
        // One refusal is an expected outcome and is not logged as an error. A status 400 with
        // {"code": "5"} gives notEnoughWagers; with {"code": "7"} or an unreadable body it gives
        // apiStatus.
        if (refusal && refusal->code == TombraSportsQuickPickErrorDataModel::kNotEnoughWagersCode) {
            return platform::err(TombraSportsQuickPickDataError::notEnoughWagers);
        }
        DLOG_ERROR_MESSAGE(LogErrorDomain::tombraSportsApiQuickPickStatus,
                           "Api status error: status code " + std::to_string(response.statusCode));
        return platform::err(TombraSportsQuickPickDataError::apiStatus);
    }
    auto decoded = TombraSportsQuickPickResponse::decode(response.body);
    if (decoded.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::tombraSportsApiQuickPickDeserialization,
                           "Error while parsing JSON: " + decoded.error());
        return platform::err(TombraSportsQuickPickDataError::malformedJson);
    }
    TombraSportsQuickPickDataModel model;
    model.marks.reserve(decoded.value().marks.size());
    // One entry is kept per mark, even an empty one, so positions still match the grid: the marks
    // "1N", "" and "2" become {"1", "N"}, {} and {"2"}.
    for (const auto& mark : decoded.value().marks) model.marks.push_back(TombraSportsQuickPickResponse::labels(mark));
    return platform::ok(std::move(model));
}

}  // namespace quorva
