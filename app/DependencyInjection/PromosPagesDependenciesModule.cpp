/*
 * Registers what the promotional pages need. Short-lived use cases read from one shared
 * repository, which has a network source behind it, and they add the configuration, the server
 * date and the environment's clock. Tracking stands apart from that path and goes straight to the
 * environment's web analytics tracker.
 */
#include "app/DependencyInjection/PromosPagesDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/PromosPages/Data/PromosPagesDataSource.h"
#include "app/Feature/PromosPages/Data/PromosPagesRepository.h"
#include "app/Feature/PromosPages/Domain/PromosPagesTrackingUseCase.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

// The start-up download is the splash screen's; the pages it fills are one shared list.
void PromosPagesDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<PromosPagesDataSourceProtocol>([] {
        return std::make_shared<PromosPagesDataSource>(ServiceLocator::require<MoyaProviderFactory>()->makePlainProvider(),
                                                       ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    // With a transient repository, each use case would get a list of its own, and the pages loaded
    // at start-up would be unknown to a use case created later.
    ServiceLocator::registerSingleton<PromosPagesRepositoryProtocol>(
        [] { return std::make_shared<PromosPagesRepository>(ServiceLocator::require<PromosPagesDataSourceProtocol>()); });
    ServiceLocator::registerTransient<PromosPagesUseCaseProtocol>([&env] {
        return std::make_shared<PromosPagesUseCase>(ServiceLocator::require<PromosPagesRepositoryProtocol>(),
                                                    ServiceLocator::require<ConfigurationUseCaseProtocol>(),
                                                    ServiceLocator::require<ServerDateRepositoryProtocol>(), env.clock);
    });
    ServiceLocator::registerTransient<PromosPagesTrackingUseCaseProtocol>([] {
        return std::make_shared<PromosPagesTrackingUseCase>(ServiceLocator::require<PromosPagesTrackingRepositoryProtocol>());
    });
    // The tracker is read from the environment when the factory runs, so one put there after
    // registration is still picked up.
    ServiceLocator::registerTransient<PromosPagesTrackingRepositoryProtocol>([&env] {
        return std::make_shared<PromosPagesTrackingRepository>(env.webAnalyticsTracker);
    });
}

}  // namespace quorva
