/*
 * Registers a transient use case and the transient repository it is built on, both assembled from
 * other registered services at the moment they are asked for.
 */
#include "app/DependencyInjection/ObsolescenceDependenciesModule.h"

#include "app/Utils/Configuration/ConfigurationUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Obsolescence/ObsolescenceRepository.h"
#include "app/Utils/Obsolescence/ObsolescenceUseCase.h"

namespace quorva {

void ObsolescenceDependenciesModule::registerDependencies() {
    // The lambda reaches the environment object through this reference and not through the module,
    // so the environment must live as long as the registration.
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<ObsolescenceUseCaseProtocol>([&env] {
        return std::make_shared<ObsolescenceUseCase>(
            ServiceLocator::require<ConfigurationUseCaseProtocol>(),
            ServiceLocator::require<ObsolescenceRepositoryProtocol>(), env.systemVersion);
    });
    ServiceLocator::registerTransient<ObsolescenceRepositoryProtocol>(
        [] { return std::make_shared<ObsolescenceRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
}

}  // namespace quorva
