/*
 * Registers the use case that copies the version to the settings, and the version repository it
 * reads.
 */
#include "app/DependencyInjection/VersionDependenciesModule.h"

#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void VersionDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<VersionCopyToSettingsUseCaseProtocol>([] {
        return std::make_shared<VersionCopyToSettingsUseCase>(ServiceLocator::require<SettingsRepositoryProtocol>(),
                                                              ServiceLocator::require<VersionRepositoryProtocol>());
    });
    // One repository for the run. The bundle pointer is followed when it is first built, so it
    // must be set by then.
    ServiceLocator::registerSingleton<VersionRepositoryProtocol>(
        [&env] { return std::make_shared<VersionRepository>(*env.bundle); });
}

}  // namespace quorva
