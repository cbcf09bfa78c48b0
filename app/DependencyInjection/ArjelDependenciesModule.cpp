/*
 * Registers the use case behind the notices, with its tracking repository, as shared services.
 */
#include "app/DependencyInjection/ArjelDependenciesModule.h"

#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Utils/Configuration/ConfigurationUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void ArjelDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // One notice clock for every screen, paused in the background through the broadcaster.
    ServiceLocator::registerSingleton<ArjelUseCaseProtocol>([&env] {
        // The broadcaster is dereferenced when the factory runs, so the environment must hold one
        // by then and outlive this registration. The configuration use case is also looked up at
        // that moment.
        return ArjelUseCase::make(ServiceLocator::require<ConfigurationUseCaseProtocol>(), env.mainQueue, *env.broadcaster);
    });
    ServiceLocator::registerSingleton<ArjelTrackingRepositoryProtocol>(
        [] { return std::make_shared<ArjelTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>()); });
}

}  // namespace quorva
