#include "app/DependencyInjection/HomeDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"
#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCase.h"
#include "app/Feature/Home/Data/HomeTrackingRepository.h"
#include "app/Feature/Home/Domain/HomeTrackingUseCase.h"
#include "app/Feature/Home/Domain/HomeUseCase.h"
#include "app/Feature/Home/Presentation/HomePresenter.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Extensions/UrlHelpers.h"

namespace quorva {

void HomeDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    const auto offerRepository = [] {
        return std::make_shared<OddsBettingOfferRepository>(ServiceLocator::require<OddsBettingOfferDataSourceProtocol>());
    };
    ServiceLocator::registerTransient<HomeUseCaseProtocol>([offerRepository] {
        return std::make_shared<HomeUseCase>(HomeUseCase::kNbOfEventsMax, offerRepository(),
                                             ServiceLocator::require<CartRepositoryProtocol>(),
                                             ServiceLocator::require<FavoriteEventsUseCaseProtocol>());
    });
    // The cart use cases come from the bet-slip area once it is joined to the app; until then
    // the home's outcome taps only redraw.
    ServiceLocator::registerTransient<HomePresenter>([&env] {
        return std::make_shared<HomePresenter>(HomePresenter::Dependencies{
            ServiceLocator::require<HomeUseCaseProtocol>(), ServiceLocator::resolve<CartUseCaseProtocol>(),
            ServiceLocator::require<ArjelUseCaseProtocol>(), ServiceLocator::require<AdvertsUseCaseProtocol>(),
            ServiceLocator::require<PrivacyUseCaseProtocol>(), ServiceLocator::require<HomeTrackingUseCaseProtocol>(),
            ServiceLocator::require<BoostedOddsTrackingUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTogglerUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTrackingUseCaseProtocol>(),
            ServiceLocator::resolve<BoostedOddsCartUseCaseProtocol>(), env.broadcaster, env.mainQueue, nullptr,
            env.workQueue});
    });
    // The home's outcome taps report as the other offer lists do, on the home page.
    ServiceLocator::registerTransient<HomeTrackingUseCaseProtocol>([] {
        return std::make_shared<HomeTrackingUseCase>(
            ServiceLocator::require<HomeTrackingRepositoryProtocol>(),
            ServiceLocator::require<OddsBettingOfferTrackingUseCaseProtocol>(),
            ServiceLocator::require<DarkModeUseCaseProtocol>(),
            std::make_shared<ArjelTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>()));
    });
    ServiceLocator::registerTransient<HomeTrackingRepositoryProtocol>([] {
        return std::make_shared<HomeTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>(),
                                                        ServiceLocator::require<BatchTrackingDataSourceProtocol>());
    });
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
