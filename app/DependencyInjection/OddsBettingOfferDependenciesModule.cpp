/*
 * Wires the odds betting offer: a data source over the environment's databases, a repository over
 * that source, and a tracking use case that joins the repository to analytics. All the
 * registrations are transient, so a request for the use case builds a new chain beneath it. The
 * factories look up their inputs when they run, which is why the tracking repository can be
 * registered after the use case that needs it.
 */
#include "app/DependencyInjection/OddsBettingOfferDependenciesModule.h"

#include "app/Feature/FavoriteEvents/Domain/OddsBettingOfferTrackingUseCase.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void OddsBettingOfferDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<OddsBettingOfferDataSourceProtocol>([&env] {
        auto serverDate = ServiceLocator::require<ServerDateRepositoryProtocol>();
        auto configuration = ServiceLocator::require<ConfigurationUseCaseProtocol>();
        // The server time and the enabled flag go in as callables, so they are worked out at each
        // call and not frozen at construction. The databases are dereferenced here and must be set
        // in the environment before the first request.
        return std::make_shared<OddsBettingOfferDataSource>(
            *env.databases, [serverDate] { return serverDate->serverNow(); },
            [configuration] { return configuration->repartitionIsOddsBettingEnabled(); });
    });
    ServiceLocator::registerTransient<OddsBettingOfferRepositoryProtocol>([] {
        return std::make_shared<OddsBettingOfferRepository>(ServiceLocator::require<OddsBettingOfferDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<OddsBettingOfferTrackingUseCaseProtocol>([] {
        return std::make_shared<OddsBettingOfferTrackingUseCase>(
            ServiceLocator::require<OddsBettingOfferTrackingRepositoryProtocol>(),
            ServiceLocator::require<OddsBettingOfferRepositoryProtocol>(),
            ServiceLocator::require<ConfigurationUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<OddsBettingOfferTrackingRepositoryProtocol>([] {
        return std::make_shared<OddsBettingOfferTrackingRepository>(
            ServiceLocator::require<AnalyticsDataSourceProtocol>(),
            ServiceLocator::require<FavoriteCompetitionsRealmDataSourceProtocol>(),
            ServiceLocator::require<AdjustServiceProtocol>());
    });
}

}  // namespace quorva
