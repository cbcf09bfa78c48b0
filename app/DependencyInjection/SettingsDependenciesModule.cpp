/*
 * Registers a transient settings repository; each instance is handed the environment's standard
 * defaults, so separate instances work on the same store.
 */
#include "app/DependencyInjection/SettingsDependenciesModule.h"

#include "app/Feature/SplashScreen/Data/AppUpdateRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void SettingsDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<SettingsRepositoryProtocol>(
        [&env] { return std::make_shared<SettingsRepository>(env.standardDefaults); });
}

}  // namespace quorva
