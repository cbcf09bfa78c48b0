/*
 * Wires the home page, its tracking and its adverts into the service locator. The presenter pulls
 * in the use cases, which in turn pull in repositories and data sources, and these lookups happen
 * inside the factories, when something is resolved. That is why the presenter can be registered
 * before the tracking and adverts services it needs. Two registrations are singletons, the adverts
 * repository and the preview id repository, and their state is shared by whoever resolves them;
 * the rest are built anew.
 */
#include "app/DependencyInjection/HomeDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"
#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCase.h"
#include "app/Feature/Home/Data/HomeTrackingRepository.h"
#include "app/Feature/Home/Domain/HomeTrackingUseCase.h"
#include "app/Feature/Home/Domain/HomeUseCase.h"
#include "app/Feature/Home/Presentation/HomePresenter.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Extensions/UrlHelpers.h"

namespace quorva {

void HomeDependenciesModule::registerDependencies() {
    // The factories below capture this reference, not a copy, and run after this method has
    // returned. The environment behind it must therefore stay alive for as long as anything can
    // still be resolved.
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<HomeUseCaseProtocol>([] {
        return std::make_shared<HomeUseCase>(HomeUseCase::kNbOfEventsMax,
                                             ServiceLocator::require<OddsBettingOfferRepositoryProtocol>(),
                                             ServiceLocator::require<CartRepositoryProtocol>(),
                                             ServiceLocator::require<FavoriteEventsUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<HomePresenter>([&env] {
        // The dependencies are filled by position, so a new field or a changed order in the struct
        // has to be matched here. The nullptr keeps the place between the main queue and the work
        // queue; dropping it would shift the work queue into the wrong slot.
        return std::make_shared<HomePresenter>(HomePresenter::Dependencies{
            ServiceLocator::require<HomeUseCaseProtocol>(), ServiceLocator::require<CartUseCaseProtocol>(),
            ServiceLocator::require<ArjelUseCaseProtocol>(), ServiceLocator::require<AdvertsUseCaseProtocol>(),
            ServiceLocator::require<PrivacyUseCaseProtocol>(), ServiceLocator::require<HomeTrackingUseCaseProtocol>(),
            ServiceLocator::require<BoostedOddsTrackingUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTogglerUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTrackingUseCaseProtocol>(),
            ServiceLocator::require<BoostedOddsCartUseCaseProtocol>(), env.broadcaster, env.mainQueue, nullptr,
            env.workQueue});
    });
    // The home's outcome taps report as the other offer lists do, on the home page.
    ServiceLocator::registerTransient<HomeTrackingUseCaseProtocol>([] {
        return std::make_shared<HomeTrackingUseCase>(
            ServiceLocator::require<HomeTrackingRepositoryProtocol>(),
            ServiceLocator::require<OddsBettingOfferTrackingUseCaseProtocol>(),
            ServiceLocator::require<DarkModeUseCaseProtocol>(),
            ServiceLocator::require<ArjelTrackingRepositoryProtocol>());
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
    // The data source is asked for once, when the repository is built. Adverts use cases come and
    // go, but they get this same repository, so what one of them loads into it is there for the
    // next. Making it transient would give each use case an empty repository of its own.
    ServiceLocator::registerSingleton<AdvertsRepositoryProtocol>(
        [] { return std::make_shared<AdvertsRepository>(ServiceLocator::require<AdvertsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<AdvertsUseCaseProtocol>([&env] {
        // Also filled by position. The clock is read from the environment when a use case is
        // built, so a use case keeps the one it was given.
        return std::make_shared<AdvertsUseCase>(AdvertsUseCase::Dependencies{
            ServiceLocator::require<AdvertsRepositoryProtocol>(),
            ServiceLocator::require<ConfigurationUseCaseProtocol>(),
            ServiceLocator::require<ServerDateRepositoryProtocol>(),
            ServiceLocator::require<OddsBettingOfferRepositoryProtocol>(),
            ServiceLocator::require<CartRepositoryProtocol>(),
            ServiceLocator::require<AdvertsPreviewIdRepositoryProtocol>(),
            ServiceLocator::require<VersionRepositoryProtocol>(),
            ServiceLocator::require<BoostedOddsRepositoryProtocol>(),
            ServiceLocator::require<BoostedOddsCartRepositoryProtocol>(),
            env.clock,
        });
    });
    ServiceLocator::registerSingleton<AdvertsPreviewIdRepositoryProtocol>([&env] {
        // The check holds its own copy of the bundle handle, so it doesn't reach back into the
        // environment when a URL is tested. It dereferences that handle on each call, so the
        // bundle must be set before the repository is built.
        return std::make_shared<AdvertsPreviewIdRepository>(
            [bundle = env.bundle](const platform::Url& url) { return isAppURLScheme(url, *bundle); });
    });
}

}  // namespace quorva
