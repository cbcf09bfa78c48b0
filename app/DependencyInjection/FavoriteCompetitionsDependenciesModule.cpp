/*
 * Tells the service locator how to build the favourite competitions feature, from the Realm data
 * source up to the use cases and their tracking. The factories name their dependencies by protocol
 * and look them up when they run, so a resolved use case pulls in its repository, which pulls in
 * the data source.
 */
#include "app/DependencyInjection/FavoriteCompetitionsDependenciesModule.h"

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepository.h"
#include "app/Feature/Tracking/FavoriteCompetitions/FavoriteCompetitionsTrackingRepository.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCase.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void FavoriteCompetitionsDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<FavoriteCompetitionsRealmDataSourceProtocol>(
        [] { return std::make_shared<FavoriteCompetitionsRealmDataSource>(); });
    // A singleton, unlike its neighbours: both use cases below that require this protocol get the
    // same repository, and its data source is looked up once, when the repository is built.
    ServiceLocator::registerSingleton<FavoriteCompetitionsRepositoryProtocol>([] {
        return std::make_shared<FavoriteCompetitionsRepository>(
            ServiceLocator::require<FavoriteCompetitionsRealmDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteCompetitionsUseCaseProtocol>([] {
        return std::make_shared<FavoriteCompetitionsUseCase>(ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>());
    });
    // Joins the sports offer with the favourites. The offer repository and the top football use
    // case are not registered in this function, so they must be in the locator before this is
    // resolved.
    ServiceLocator::registerTransient<SportsAndFavCompetsUseCaseProtocol>([] {
        return std::make_shared<SportsAndFavCompetsUseCase>(ServiceLocator::require<SportsOfferRepositoryProtocol>(),
                                                            ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>(),
                                                            ServiceLocator::require<SportsTopFootUseCaseProtocol>());
    });
    // It may precede the registration of the tracking repository it needs, because the lookup
    // waits until the factory runs.
    ServiceLocator::registerTransient<FavoriteCompetitionsTrackingUseCaseProtocol>([] {
        return std::make_shared<FavoriteCompetitionsTrackingUseCase>(
            ServiceLocator::require<FavoriteCompetitionsTrackingRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteCompetitionsTrackingRepositoryProtocol>([] {
        return std::make_shared<FavoriteCompetitionsTrackingRepository>(
            ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
}

}  // namespace quorva
