/*
 * Registers the factories behind the app rating feature and its tracking. The rating use case
 * draws on a repository over the user defaults, the configuration, the clock and the system
 * version, while the tracking use case reaches analytics through its own repository. The user
 * defaults, configuration and analytics services are not registered here and must be available
 * when a factory asks for them.
 */
#include "app/DependencyInjection/AppRatingDependenciesModule.h"

#include "app/Feature/AppRating/Data/AppRatingRepository.h"
#include "app/Feature/AppRating/Data/AppRatingTrackingRepository.h"
#include "app/Feature/AppRating/Domain/AppRatingTrackingUseCase.h"
#include "app/Feature/AppRating/Domain/AppRatingUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void AppRatingDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // Capturing env by reference binds to the environment itself, not to the local name, so the
    // factory can run after this method returns. That environment must still be alive then.
    ServiceLocator::registerTransient<AppRatingUseCaseProtocol>([&env] {
        return std::make_shared<AppRatingUseCase>(ServiceLocator::require<AppRatingRepositoryProtocol>(),
                                                  ServiceLocator::require<ConfigurationUseCaseProtocol>(), env.clock,
                                                  env.systemVersion);
    });
    ServiceLocator::registerSingleton<AppRatingRepositoryProtocol>(
        [] { return std::make_shared<AppRatingRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<AppRatingTrackingUseCaseProtocol>([] {
        return std::make_shared<AppRatingTrackingUseCase>(ServiceLocator::require<AppRatingTrackingRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<AppRatingTrackingRepositoryProtocol>([] {
        return std::make_shared<AppRatingTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
}

}  // namespace quorva
