/*
 * Downloads the promotion pages and turns the HTTP reply into decoded pages or an error. A fetch
 * builds the request from the configured address and the app version, and the reply goes through
 * one static handler before the caller's completion.
 */
#include "app/Feature/PromosPages/Data/PromosPagesDataSource.h"

#include "app/Feature/Promos/Data/PromosResponseHandling.h"

namespace quorva {

PromosPagesDataSource::PromosPagesDataSource(std::shared_ptr<const MoyaProvider> provider,
                                             std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_provider(std::move(provider)), m_configurationUseCase(std::move(configurationUseCase)) {}

void PromosPagesDataSource::fetchPromosPages(const std::string& appVersion,
                                             std::function<void(PromosPagesResult)> completion) {
    const ZNTApiTarget target{m_configurationUseCase->promosPageUrl(), ZNTApiTarget::PromosPages{appVersion}};
    // The callback holds the completion and not this object, which works because the handler is
    // static; a reply can still be handled once the data source is gone.
    m_provider->request(target, [completion = std::move(completion)](platform::HttpResult result) {
        completion(handleSuccessfulResponse(result));
    });
}

// Every reply comes here, failed ones included, despite the name.
PromosPagesResult PromosPagesDataSource::handleSuccessfulResponse(const platform::HttpResult& result) {
    const PromosResponseHandling handling{LogErrorDomain::promosPagesApiStatus, LogErrorDomain::promosPagesApiDeserialization,
                                          true};
    return handling.handle<std::vector<PromotionPageDataModel>>(result, &PromotionPageDataModel::decodeList);
}

}  // namespace quorva
