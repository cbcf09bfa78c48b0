/*
 * Registers the app update use case and its repository over the user defaults.
 */
#include "app/DependencyInjection/AppUpdateDependenciesModule.h"

#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void AppUpdateDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<AppUpdateRepositoryProtocol>(
        [] { return std::make_shared<AppUpdateRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<AppUpdateUseCaseProtocol>([] {
        // VersionRepositoryProtocol is not registered in this method, so it has to be provided
        // elsewhere before this factory runs; the order of the two registrations here does not
        // matter.
        return std::make_shared<AppUpdateUseCase>(ServiceLocator::require<AppUpdateRepositoryProtocol>(),
                                                  ServiceLocator::require<VersionRepositoryProtocol>());
    });
}

}  // namespace quorva
