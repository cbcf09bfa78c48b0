/*
 * Registers the dark-mode setting from storage to screen, along with its tracking. One
 * DarkModeUseCase sits behind two protocols, one for readers and one for the settings screen,
 * while the repositories and presenters around it are built at each resolve.
 */
#include "app/DependencyInjection/DarkModeDependenciesModule.h"

#include "app/Feature/Menu/Data/DarkModeRepository.h"
#include "app/Feature/Menu/Data/DarkModeTrackingRepository.h"
#include "app/Feature/Menu/Domain/DarkModeTrackingUseCase.h"
#include "app/Feature/Menu/Domain/DarkModeUseCase.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void DarkModeDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<DarkModeRepositoryProtocol>(
        [] { return std::make_shared<DarkModeRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    // One instance: each settings screen assigns the choice on the object the coordinator watches.
    ServiceLocator::registerSingleton<DarkModeUseCase>(
        [] { return std::make_shared<DarkModeUseCase>(ServiceLocator::require<DarkModeRepositoryProtocol>()); });
    // Both protocol entries forward to the singleton above. Building a use case here instead would
    // give the coordinator an object that the settings screen never changes.
    ServiceLocator::registerTransient<DarkModeUseCaseProtocol>([] { return ServiceLocator::require<DarkModeUseCase>(); });
    ServiceLocator::registerTransient<DarkModeSettingUseCaseProtocol>(
        [] { return ServiceLocator::require<DarkModeUseCase>(); });
    ServiceLocator::registerTransient<DarkModeSettingsPresenterProtocol>([] {
        return std::make_shared<DarkModeSettingsPresenter>(ServiceLocator::require<DarkModeSettingUseCaseProtocol>(),
                                                           ServiceLocator::require<DarkModeTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<DarkModeTrackingUseCaseProtocol>([] {
        return std::make_shared<DarkModeTrackingUseCase>(ServiceLocator::require<DarkModeTrackingRepositoryProtocol>());
    });
    // The analytics source is available only once the tracking vendors exist, and resolving it
    // earlier ends the process. The settings presenter depends on it through the tracking use
    // case.
    ServiceLocator::registerTransient<DarkModeTrackingRepositoryProtocol>([] {
        return std::make_shared<DarkModeTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
}

}  // namespace quorva
