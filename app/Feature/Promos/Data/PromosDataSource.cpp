/*
 * Sends the promotions requests and turns each HTTP answer into a typed result. Each fetch builds
 * a target from the address configured at that moment, hands it to the provider, and passes the
 * answer to a static handler, which pairs the endpoint's log identifiers with its decoder. The
 * handlers use no instance state, so the callbacks capture only the completion and do not depend
 * on this object staying alive.
 */
#include "app/Feature/Promos/Data/PromosDataSource.h"

#include "app/Feature/Promos/Data/PromosResponseHandling.h"

namespace quorva {

PromosDataSource::PromosDataSource(std::shared_ptr<const MoyaProvider> provider,
                                   std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

void PromosDataSource::fetchPromos(const std::optional<std::string>& previewId,
                                   std::function<void(PromosResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->promosUrl(), ZNTApiTarget::Promos{previewId}};
    m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        completion(handleSuccessfulResponse(result));
    });
}

void PromosDataSource::fetchLastPromo(std::function<void(LastPromoResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->promosLastNewUrl(), ZNTApiTarget::PromosLastNew{}};
    m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        completion(handleLastPromoSuccessfulResponse(result));
    });
}

PromosResult PromosDataSource::handleSuccessfulResponse(const platform::HttpResult& result) {
    const PromosResponseHandling handling{LogErrorDomain::promosApiStatus, LogErrorDomain::promosApiDeserialization};
    return handling.handle<std::vector<PromotionDataModel>>(result, &PromotionDataModel::decodeResponse);
}

LastPromoResult PromosDataSource::handleLastPromoSuccessfulResponse(const platform::HttpResult& result) {
    // The last value replaces the default function name, so that log lines name this handler and
    // not the list's; false keeps the body out of them.
    const PromosResponseHandling handling{LogErrorDomain::lastPromoApiStatus, LogErrorDomain::lastPromoApiDeserialization,
                                          false, "handleLastPromoSuccessfulResponse(_:)"};
    return handling.handle<LastPromoDataModel>(result, &LastPromoDataModel::decode);
}

}  // namespace quorva
