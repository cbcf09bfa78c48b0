#include "app/DependencyInjection/HomeDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCase.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Extensions/UrlHelpers.h"

namespace quorva {

void HomeDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // The adverts: a new data source and use case per resolution around one cache.
    ServiceLocator::registerTransient<AdvertsDataSourceProtocol>([] {
        return std::make_shared<AdvertsDataSource>(ServiceLocator::require<MoyaProviderFactory>()->makePlainProvider(),
                                                   ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerSingleton<AdvertsRepositoryProtocol>(
        [] { return std::make_shared<AdvertsRepository>(ServiceLocator::require<AdvertsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<AdvertsUseCaseProtocol>([&env] {
        return std::make_shared<AdvertsUseCase>(AdvertsUseCase::Dependencies{
            ServiceLocator::require<AdvertsRepositoryProtocol>(),
            ServiceLocator::require<ServerDateRepositoryProtocol>(),
            std::make_shared<OddsBettingOfferRepository>(ServiceLocator::require<OddsBettingOfferDataSourceProtocol>()),
            ServiceLocator::require<CartRepositoryProtocol>(),
            ServiceLocator::require<AdvertsPreviewIdRepositoryProtocol>(),
            ServiceLocator::require<BoostedOddsRepositoryProtocol>(),
            ServiceLocator::require<BoostedOddsCartRepositoryProtocol>(),
            env.clock,
        });
    });
    ServiceLocator::registerSingleton<AdvertsPreviewIdRepositoryProtocol>([&env] {
        return std::make_shared<AdvertsPreviewIdRepository>(
            [bundle = env.bundle](const platform::Url& url) { return isAppURLScheme(url, *bundle); });
    });
}

}  // namespace quorva
