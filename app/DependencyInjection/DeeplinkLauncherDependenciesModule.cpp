/*
 * Registers the deep link launcher, built from two resolved services, a debug switch and the
 * environments known from the bundle.
 */
#include "app/DependencyInjection/DeeplinkLauncherDependenciesModule.h"

#include "app/Navigation/DeeplinkLauncherUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void DeeplinkLauncherDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<DeeplinkLauncherUseCaseProtocol>([&env] {
        // The pointer is copied and the switch is read at each call; a configuration without a
        // debug part answers false.
        auto* configurations = env.configurations;
        return std::make_shared<DeeplinkLauncherUseCase>(
            ServiceLocator::require<AdvertsPreviewIdRepositoryProtocol>(),
            ServiceLocator::require<EnvironmentUseCaseProtocol>(),
            [configurations] { return configurations->debug && configurations->debug->allowSettingLinks(); },
            DeeplinkLauncherUseCase::knownEnvironments(*env.bundle));
    });
}

}  // namespace quorva
