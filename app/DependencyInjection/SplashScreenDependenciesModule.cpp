/*
 * Wires the launch of the app. A presenter drives an orchestration use case, which gathers the
 * steps for version, maintenance, location restriction, server date, downloads and clean-up. The
 * offer and result databases are both fetched through one template that pairs a remote source with
 * a local one. The fetch use cases and the server date repository are singletons, so they outlive
 * the launch screen, while the presenter and the single-step use cases are built per request.
 * Cart, favourites, privacy and tracking services come from other modules, which must have
 * registered before the presenter is first requested.
 */
#include "app/DependencyInjection/SplashScreenDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/CheckMaintenanceDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferRemoteDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultRemoteDataSource.h"
#include "app/Feature/SplashScreen/Data/GeoRestrictionDataSource.h"
#include "app/Feature/SplashScreen/Data/ServerDateDataSource.h"
#include "app/Feature/SplashScreen/Domain/CheckMaintenanceUseCase.h"
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"
#include "app/Feature/SplashScreen/Domain/CleanObsoleteDataUseCase.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"
#include "app/Feature/SplashScreen/Domain/GeoRestrictionUseCase.h"
#include "app/Feature/SplashScreen/Domain/ServerDateUseCase.h"
#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCaseProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/PromosPages/Domain/FetchPromoPageUseCase.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Feature/SplashScreen/Domain/RemoteConfigClient.h"
#include "app/Feature/SplashScreen/Domain/SplashScreenOrchestrationUseCase.h"
#include "app/Utils/Widget/WidgetReloadUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <cstdlib>

namespace quorva {

namespace {

// Each network data source has an HTTP provider of its own.
std::shared_ptr<MoyaProvider> ownProvider() {
    return require<MoyaProviderFactory>()->makePlainProvider();
}

// Builds the download and install pair for one database. Remote and Local must have constructors
// that take exactly the arguments passed below, or the call does not compile. For example, the
// result types give a repository over FetchResultRemoteDataSource and FetchResultLocalDataSource,
// and the offer types give a second one that shares neither source with it.
template <class Remote, class Local>
std::shared_ptr<FetchDBRepository> databaseRepository(const AppEnvironment& env) {
    // The databases are dereferenced here, so they must be set in the environment before a fetch
    // use case is first built.
    auto local = std::make_shared<Local>(*env.databases, require<ConfigurationUseCaseProtocol>(), env.containerPath,
                                         env.installQueue, env.mainQueue);
    // This copy is what the lambda below captures. The choice of store is fixed at this point, so
    // shared defaults set in the environment later are not seen by this remote source.
    auto sharedDefaults = env.sharedDefaults;
    auto remote = std::make_shared<Remote>(
        require<TrackingServiceProtocol>(), require<ConfigurationUseCaseProtocol>(), ownProvider(),
        [sharedDefaults]() -> std::shared_ptr<UserDefaultsDataSourceProtocol> {
            // Without shared defaults the answer is null, and the remote source has to allow for
            // that. Otherwise each call wraps the same store in a new object.
            return sharedDefaults ? std::make_shared<UserDefaultsDataSource>(sharedDefaults) : nullptr;
        },
        env.isInBackground);
    return std::make_shared<FetchDBRepository>(remote, local);
}

}  // namespace

// Nothing is built in this method. The lookups stand inside the factories, so a service may be
// registered ahead of what it needs: the server date repository, for instance, comes before the
// data source it asks for.
void SplashScreenDependenciesModule::registerDependencies() {
    // The factories capture the environment itself through this reference and run after the method
    // has returned, so the environment must live as long as the registrations.
    const AppEnvironment& env = m_environment;

    // The coordinator's navigate is given by the screen's builder.
    ServiceLocator::registerTransient<SplashScreenPresenter>([&env] {
        SplashScreenPresenter::Dependencies p;
        p.splashScreenUseCase = require<SplashScreenOrchestrationUseCaseProtocol>();
        p.appRatingUseCase = require<AppRatingUseCaseProtocol>();
        p.appUpdateUseCase = require<AppUpdateUseCaseProtocol>();
        p.trackingService = require<TrackingServiceProtocol>();
        p.configurationUseCase = require<ConfigurationUseCaseProtocol>();
        // std::exit runs the handlers for process exit and destroys static objects, but it does
        // not unwind the stack, so local objects of the callers are not destroyed. The call does
        // not return, and no step can be placed after it.
        p.exitProcess = [](int status) { std::exit(status); };
        p.clock = env.clock;
        p.afterNextTabFrame = env.afterNextTabFrame;
        return std::make_shared<SplashScreenPresenter>(std::move(p));
    });
    ServiceLocator::registerTransient<SplashScreenOrchestrationUseCaseProtocol>([&env] {
        SplashScreenOrchestrationUseCase::Dependencies o;
        o.checkVersionUseCase = require<CheckVersionUseCaseProtocol>();
        o.fetchOfferUseCase = require<FetchOfferUseCaseProtocol>();
        o.fetchResultUseCase = require<FetchResultUseCaseProtocol>();
        o.fetchPromoPageUseCase = require<FetchPromoPageUseCaseProtocol>();
        o.serverDateUseCase = require<ServerDateUseCaseProtocol>();
        // The adverts use case is looked up when the orchestration object is built, and the
        // capture keeps it alive from then on. The completion is moved into the call, so it
        // belongs to fetchAdverts afterwards.
        o.fetchAdverts = [adverts = require<AdvertsUseCaseProtocol>()](std::function<void()> completion) {
            return adverts->fetchAdverts(std::move(completion));
        };
        o.geoRestrictionUseCase = require<GeoRestrictionUseCaseProtocol>();
        o.cleanObsoleteDataUseCase = require<CleanObsoleteDataUseCaseProtocol>();
        o.afterNextFrame = env.afterNextFrame;
        o.afterNextTabFrame = env.afterNextTabFrame;
        o.analyticsDataSource = require<AnalyticsDataSourceProtocol>();
        // The orchestration object receives just this one action and not the whole privacy use
        // case. The use case is resolved now, but the tracking is updated only when the callback
        // is called.
        o.updateTracking = [privacy = require<PrivacyUseCaseProtocol>()] { privacy->updateTracking(); };
        o.configurationUseCase = require<ConfigurationUseCaseProtocol>();
        // The client is made here without a registration, so each orchestration use case has its
        // own client over the environment's one remote configuration.
        o.remoteConfigClient = std::make_shared<RemoteConfigClient>(env.remoteConfig);
        o.appUpdateUseCase = require<AppUpdateUseCaseProtocol>();
        o.versionRepository = require<VersionRepositoryProtocol>();
        // The configurations are captured, not the name. The current environment is read at each
        // call, so a switch made after this object was built still shows in the name.
        o.environmentName = [configurations = env.configurations] { return configurations->environment().current; };
        o.checkMaintenanceUseCase = require<CheckMaintenanceUseCaseProtocol>();
        o.widgetReloadUseCase = require<WidgetReloadUseCaseProtocol>();
        o.widgetTrackingUseCase = require<WidgetTrackingUseCaseProtocol>();
        o.mainQueue = env.mainQueue;
        o.clock = env.clock;
        return std::make_shared<SplashScreenOrchestrationUseCase>(std::move(o));
    });

    ServiceLocator::registerTransient<CleanObsoleteDataUseCaseProtocol>([] {
        return std::make_shared<CleanObsoleteDataUseCase>(require<TombraSportsDraftRepositoryProtocol>(),
                                                          require<FavoriteEventsRepositoryProtocol>(),
                                                          require<CleanValidatedBetSlipUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<ServerDateUseCaseProtocol>(
        [] { return std::make_shared<ServerDateUseCase>(require<ServerDateRepositoryProtocol>()); });
    // The use case, repository and data source for the location restriction are all transient, so
    // a new request goes through new objects with a new HTTP provider, and no earlier answer is
    // kept in them.
    ServiceLocator::registerTransient<GeoRestrictionUseCaseProtocol>([] {
        return std::make_shared<GeoRestrictionUseCase>(require<GeoRestrictionRepositoryProtocol>(),
                                                       require<ConfigurationUseCaseProtocol>(),
                                                       require<TrackingServiceProtocol>());
    });
    ServiceLocator::registerTransient<GeoRestrictionRepositoryProtocol>(
        [] { return std::make_shared<GeoRestrictionRepository>(require<GeoRestrictionDataSourceProtocol>()); });
    ServiceLocator::registerTransient<GeoRestrictionDataSourceProtocol>([] {
        return std::make_shared<GeoRestrictionDataSource>(ownProvider(), require<ConfigurationUseCaseProtocol>(),
                                                          require<TrackingServiceProtocol>());
    });
    // The repository made here is not registered, so it is reached only through this use case.
    // With the use case a singleton, the process has one repository for the results; a transient
    // one would set up a new download and install pair on each request.
    ServiceLocator::registerSingleton<FetchResultUseCaseProtocol>([&env] {
        auto repository = databaseRepository<FetchResultRemoteDataSource, FetchResultLocalDataSource>(env);
        return std::make_shared<FetchResultUseCase>(repository, require<ConfigurationUseCaseProtocol>(),
                                                    require<ServerDateRepositoryProtocol>(),
                                                    require<UpdateMyBetsUseCaseProtocol>(), env.mainQueue, 10, 5);
    });
    // This follows the same pattern as the results, with a repository of its own. The offer also
    // needs the cart, the boosted odds, the infos and the favourites, so those services must be
    // registered before it is first requested.
    ServiceLocator::registerSingleton<FetchOfferUseCaseProtocol>([&env] {
        auto repository = databaseRepository<FetchOfferRemoteDataSource, FetchOfferLocalDataSource>(env);
        return std::make_shared<FetchOfferUseCase>(repository, require<ConfigurationUseCaseProtocol>(),
                                                   require<ServerDateRepositoryProtocol>(),
                                                   require<UpdateCartUseCaseProtocol>(),
                                                   require<BoostedOddsRepositoryProtocol>(),
                                                   require<InfoRepositoryProtocol>(),
                                                   require<FavoriteEventsUseCaseProtocol>(), env.mainQueue, 5);
    });
    ServiceLocator::registerTransient<CheckMaintenanceUseCaseProtocol>([] {
        return std::make_shared<CheckMaintenanceUseCase>(require<CheckMaintenanceRepositoryProtocol>(),
                                                         require<TrackingServiceProtocol>());
    });
    ServiceLocator::registerTransient<CheckVersionUseCaseProtocol>([&env] {
        return std::make_shared<CheckVersionUseCase>(require<AppRatingUseCaseProtocol>(), require<VersionRepositoryProtocol>(),
                                                     require<ConfigurationUseCaseProtocol>(), env.systemVersion);
    });
    ServiceLocator::registerTransient<CheckMaintenanceRepositoryProtocol>(
        [] { return std::make_shared<CheckMaintenanceRepository>(require<CheckMaintenanceDataSourceProtocol>()); });
    ServiceLocator::registerTransient<CheckMaintenanceDataSourceProtocol>([] {
        return std::make_shared<CheckMaintenanceDataSource>(ownProvider(), require<ConfigurationUseCaseProtocol>());
    });
    // This has to be one object. The server date use case, both fetch use cases and the corrected
    // time below all ask for it, and a server time obtained through one copy would be unknown to
    // the others.
    ServiceLocator::registerSingleton<ServerDateRepositoryProtocol>(
        [&env] { return std::make_shared<ServerDateRepository>(require<ServerDateDataSourceProtocol>(), env.clock); });
    // The same repository, as the stores that shift their "now" by the server's time see it.
    ServiceLocator::registerTransient<ServerCorrectedTimeProtocol>([]() -> std::shared_ptr<ServerCorrectedTimeProtocol> {
        // The cast gives the same object with shared ownership, so no second repository appears.
        // It holds as long as the registered object is a ServerDateRepository, as it is above;
        // another implementation of the protocol would turn the result into null.
        return std::dynamic_pointer_cast<ServerDateRepository>(require<ServerDateRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<ServerDateDataSourceProtocol>([] {
        return std::make_shared<ServerDateDataSource>(ownProvider(), require<ConfigurationUseCaseProtocol>());
    });
    // The pages repository asked for here is registered as a singleton by the promotional pages
    // module, so what this use case loads into it at launch is what the pages' own use case reads
    // later.
    ServiceLocator::registerSingleton<FetchPromoPageUseCaseProtocol>([&env] {
        return std::make_shared<FetchPromoPageUseCase>(require<PromosPagesRepositoryProtocol>(),
                                                       require<ConfigurationUseCaseProtocol>(),
                                                       require<VersionRepositoryProtocol>(), env.mainQueue);
    });
}

}  // namespace quorva
