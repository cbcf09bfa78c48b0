/*
 * Registers the boosted odds feature from screen to database. Offers flow from the data source
 * through the shared repository and the use case to the presenter, and the presenter's tracking
 * calls go the other way, through a tracking use case to a repository over three outside services.
 * The factories look up their collaborators when they run, so the order of registration here is
 * free. The cart, notice, server date and analytics services must be registered elsewhere.
 */
#include "app/DependencyInjection/BoostedOddsDependenciesModule.h"

#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSource.h"
#include "app/Feature/BoostedOdds/Data/BoostedOddsRepository.h"
#include "app/Feature/BoostedOdds/Data/BoostedOddsTrackingRepository.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingUseCase.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsUseCase.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresenter.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void BoostedOddsDependenciesModule::registerDependencies() {
    // Just the data source factory needs the environment, for its databases; the others take
    // everything from the service locator.
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<BoostedOddsPresenter>([] {
        return std::make_shared<BoostedOddsPresenter>(ServiceLocator::require<BoostedOddsUseCaseProtocol>(),
                                                      ServiceLocator::require<BoostedOddsCartUseCaseProtocol>(),
                                                      ServiceLocator::require<ArjelUseCaseProtocol>(),
                                                      ServiceLocator::require<BoostedOddsTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<BoostedOddsDataSourceProtocol>([&env] {
        // Looked up once per data source. The lambda below holds its own shared pointer, which
        // keeps the server date repository alive for as long as the data source can ask for the
        // time.
        auto serverDate = ServiceLocator::require<ServerDateRepositoryProtocol>();
        // The data source gets a function and not a date, so each call asks the repository again;
        // passing serverNow() itself would freeze the time at construction. The databases pointer
        // is dereferenced here and must not be null.
        return std::make_shared<BoostedOddsDataSource>(*env.databases, [serverDate] { return serverDate->serverNow(); });
    });
    // Its cache is emptied by the offer download, so every reader shares it.
    ServiceLocator::registerSingleton<BoostedOddsRepositoryProtocol>(
        [] { return std::make_shared<BoostedOddsRepository>(ServiceLocator::require<BoostedOddsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<BoostedOddsUseCaseProtocol>([] {
        // The cart repository given here is a separate service from the cart use case that the
        // presenter receives, and neither is registered in this method.
        return std::make_shared<BoostedOddsUseCase>(ServiceLocator::require<BoostedOddsRepositoryProtocol>(),
                                                    ServiceLocator::require<BoostedOddsCartRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<BoostedOddsTrackingRepositoryProtocol>([] {
        return std::make_shared<BoostedOddsTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>(),
                                                               ServiceLocator::require<AdjustServiceProtocol>(),
                                                               ServiceLocator::require<BatchTrackingDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<BoostedOddsTrackingUseCaseProtocol>([] {
        return std::make_shared<BoostedOddsTrackingUseCase>(ServiceLocator::require<BoostedOddsTrackingRepositoryProtocol>(),
                                                            ServiceLocator::require<ArjelTrackingRepositoryProtocol>());
    });
}

}  // namespace quorva
