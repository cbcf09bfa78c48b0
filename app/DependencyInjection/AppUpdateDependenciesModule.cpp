#include "app/DependencyInjection/AppUpdateDependenciesModule.h"

#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void AppUpdateDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<AppUpdateRepositoryProtocol>(
        [&env] { return std::make_shared<AppUpdateRepository>(env.standardDefaults); });
    ServiceLocator::registerTransient<AppUpdateUseCaseProtocol>([] {
        return std::make_shared<AppUpdateUseCase>(ServiceLocator::require<AppUpdateRepositoryProtocol>(),
                                                  ServiceLocator::require<VersionRepositoryProtocol>());
    });
}

}  // namespace quorva
