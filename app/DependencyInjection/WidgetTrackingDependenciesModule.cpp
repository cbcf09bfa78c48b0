/*
 * Registers the widgets' tracking: a transient use case over two singleton repositories, one
 * sending to analytics and one dealing with installed widgets. The use case also takes the odds
 * betting offer, which another module registers.
 */
#include "app/DependencyInjection/WidgetTrackingDependenciesModule.h"

#include "app/Feature/Widget/Data/WidgetInstallRepository.h"
#include "app/Feature/Widget/Data/WidgetTrackingRepository.h"
#include "app/Feature/Widget/Domain/WidgetTrackingUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void WidgetTrackingDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<WidgetTrackingUseCaseProtocol>([] {
        return std::make_shared<WidgetTrackingUseCase>(require<WidgetTrackingRepositoryProtocol>(),
                                                       require<OddsBettingOfferRepositoryProtocol>(),
                                                       require<WidgetInstallRepositoryProtocol>());
    });
    ServiceLocator::registerSingleton<WidgetTrackingRepositoryProtocol>(
        [] { return std::make_shared<WidgetTrackingRepository>(require<AnalyticsDataSourceProtocol>()); });
    // Needs the widget center that WidgetReloadDependenciesModule registers as a singleton, so
    // that module must have run before the first resolution; tracking and reloading then share one
    // center.
    ServiceLocator::registerSingleton<WidgetInstallRepositoryProtocol>([] {
        return std::make_shared<WidgetInstallRepository>(require<UserDefaultsDataSourceProtocol>(),
                                                         require<platform::WidgetCenterProtocol>());
    });
}

}  // namespace quorva
