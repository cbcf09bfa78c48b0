#include "app/DependencyInjection/StatsWidgetDependenciesModule.h"

#include "app/Data/Source/Api/NetworkManager.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetDataSource.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetRepository.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetTrackingRepository.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCase.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void StatsWidgetDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<StatsWidgetDataSourceProtocol>(
        [&env = m_environment] { return std::make_shared<StatsWidgetDataSource>(*env.databases); });
    ServiceLocator::registerTransient<StatsWidgetRepositoryProtocol>([] {
        return std::make_shared<StatsWidgetRepository>(ServiceLocator::require<StatsWidgetDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<StatsWidgetUseCaseProtocol>([] {
        return std::make_shared<StatsWidgetUseCase>(ServiceLocator::require<StatsWidgetRepositoryProtocol>(),
                                                    ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<StatsWidgetTrackingRepositoryProtocol>([] {
        return std::make_shared<StatsWidgetTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<StatsWidgetPresenterProtocol>([&env = m_environment] {
        return std::make_shared<StatsWidgetPresenter>(ServiceLocator::require<ConfigurationUseCaseProtocol>(),
                                                      ServiceLocator::require<StatsWidgetTrackingRepositoryProtocol>(),
                                                      env.mainQueue, [] {
                                                          const auto network = NetworkManager::shared();
                                                          return network && network->isReachable();
                                                      });
    });
}

}  // namespace quorva
