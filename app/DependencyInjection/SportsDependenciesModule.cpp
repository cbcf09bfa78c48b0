/*
 * Registers the factories of the sports offer: its data source and repository, the use cases on
 * top of them, their tracking and two presenters. A factory runs when its type is resolved, so it
 * may name types registered further down or by other modules, as long as they are registered by
 * then. Resolving SportDetailsPresenter thus builds the chain below it, through the use cases and
 * the repository down to the databases. One order counts at registration itself: the bet slip's
 * module comes before this one, because the presence of its use case is checked while this method
 * runs.
 */
#include "app/DependencyInjection/SportsDependenciesModule.h"

#include "app/Feature/PromosPages/Domain/PromosPagesTrackingUseCaseProtocol.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepository.h"
#include "app/Feature/SportsOffer/Data/SportsTrackingRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCase.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCase.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsPresenter.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void SportsDependenciesModule::registerDependencies() {
    // The factories that capture this reference by reference bind to the AppEnvironment itself,
    // not to this local or to the module. The environment must therefore outlive the last
    // resolution, while the module may go once the registration is done.
    const AppEnvironment& env = m_environment;
    // Every data source reads the one offer database of the environment.
    ServiceLocator::registerTransient<SportsOfferDataSourceProtocol>([&env] {
        // Both services are resolved once per data source, then held by the callbacks below for as
        // long as the source keeps these.
        auto serverDate = ServiceLocator::require<ServerDateRepositoryProtocol>();
        auto configuration = ServiceLocator::require<ConfigurationUseCaseProtocol>();
        // The time and the setting go in as functions rather than as values: the source asks again
        // at each call and is not tied to the answers of the moment it was built. The databases
        // pointer is followed here, inside the factory, so it has to be set before the first
        // resolution, not before the registration.
        return std::make_shared<SportsOfferDataSource>(
            *env.databases, [serverDate] { return serverDate->serverNow(); },
            [configuration] { return configuration->repartitionIsOddsBettingEnabled(); });
    });
    ServiceLocator::registerTransient<SportsOfferRepositoryProtocol>(
        [] { return std::make_shared<SportsOfferRepository>(ServiceLocator::require<SportsOfferDataSourceProtocol>()); });
    // Nothing here comes from the environment, so the factory captures nothing. The dependencies
    // are matched by position: a change of order in SportsPresenter::Dependencies has to be
    // followed in this list.
    ServiceLocator::registerTransient<SportsPresenter>([] {
        return std::make_shared<SportsPresenter>(SportsPresenter::Dependencies{
            ServiceLocator::require<SportsAndFavCompetsUseCaseProtocol>(),
            ServiceLocator::require<SportsTrackingUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsUseCaseProtocol>(),
            ServiceLocator::require<FavoriteCompetitionsUseCaseProtocol>(),
            ServiceLocator::require<FavoriteCompetitionsTrackingUseCaseProtocol>(),
            ServiceLocator::require<AnalyticsDataSourceProtocol>()});
    });
    // Takes the favorite competitions from their repository, where SportsPresenter goes through
    // the use case.
    ServiceLocator::registerTransient<SportsTopFootUseCaseProtocol>([] {
        return std::make_shared<SportsTopFootUseCase>(ServiceLocator::require<SportsOfferRepositoryProtocol>(),
                                                      ServiceLocator::require<ConfigurationUseCaseProtocol>(),
                                                      ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>());
    });
    // Joins the analytics and the batch tracking sources, so that SportsTrackingUseCase below
    // depends on one repository instead of on both.
    ServiceLocator::registerTransient<SportsTrackingRepositoryProtocol>([] {
        return std::make_shared<SportsTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>(),
                                                          ServiceLocator::require<BatchTrackingDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<SportsTrackingUseCaseProtocol>([] {
        return std::make_shared<SportsTrackingUseCase>(ServiceLocator::require<SportsTrackingRepositoryProtocol>(),
                                                       ServiceLocator::require<OddsBettingOfferTrackingUseCaseProtocol>());
    });
    // The offer repository is transient, so this use case and SportsTopFootUseCase each get their
    // own, even when both are built for the same presenter. State meant to be common to the two
    // cannot live in that repository.
    ServiceLocator::registerTransient<SportDetailsUseCaseProtocol>([] {
        return std::make_shared<SportDetailsUseCase>(ServiceLocator::require<SportsOfferRepositoryProtocol>(),
                                                     ServiceLocator::require<CartRepositoryProtocol>(),
                                                     ServiceLocator::require<FavoriteEventsUseCaseProtocol>());
    });
    // The pages put outcomes into the bet slip: without the bet slip's use case (registered by
    // its module, earlier) there is no page, and the navigation says so in its warning.
    if (!ServiceLocator::isRegistered<CartUseCaseProtocol>()) return;
    // Keep this registration last: anything added below the return would also be skipped when the
    // bet slip is absent.
    ServiceLocator::registerTransient<SportDetailsPresenter>([&env] {
        // The list is positional here too. OfferListDays is no registered service: each presenter
        // gets its own, with the device's time zone asked for at that moment. The two promo page
        // use cases are looked up with resolve, while the other services go through require.
        return std::make_shared<SportDetailsPresenter>(SportDetailsPresenter::Dependencies{
            ServiceLocator::require<SportDetailsUseCaseProtocol>(), ServiceLocator::require<SportsTopFootUseCaseProtocol>(),
            ServiceLocator::require<CartUseCaseProtocol>(), ServiceLocator::require<SportsTrackingUseCaseProtocol>(),
            ServiceLocator::require<ArjelUseCaseProtocol>(), ServiceLocator::require<ArjelTrackingRepositoryProtocol>(),
            ServiceLocator::require<FavoriteEventsTogglerUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTrackingUseCaseProtocol>(),
            ServiceLocator::require<AnalyticsDataSourceProtocol>(),
            std::make_shared<OfferListDays>(env.clock, OfferListDays::deviceTimeZoneId()), env.mainQueue, env.workQueue,
            ServiceLocator::resolve<PromosPagesUseCaseProtocol>(), ServiceLocator::resolve<PromosPagesTrackingUseCaseProtocol>()});
    });
}

}  // namespace quorva
