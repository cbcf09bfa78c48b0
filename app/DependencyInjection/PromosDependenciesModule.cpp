/*
 * Assembles the promotions feature: a presenter over a use case, a repository and a network
 * source, with a separate tracking chain that ends in analytics. The repository is the one
 * singleton, and the objects on either side of it are transient. A newly built presenter therefore
 * works on the list that earlier ones left in the repository.
 */
#include "app/DependencyInjection/PromosDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/Promos/Data/PromosDataSource.h"
#include "app/Feature/Promos/Data/PromosRepository.h"
#include "app/Feature/Promos/Data/PromosTrackingRepository.h"
#include "app/Feature/Promos/Domain/PromosTrackingUseCase.h"
#include "app/Feature/Promos/Domain/PromosUseCase.h"
#include "app/Feature/Promos/Presentation/PromosPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

// The repository is shared, so every promotions screen and the menu's badge see one kept list.
void PromosDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<PromosDataSourceProtocol>([] {
        return std::make_shared<PromosDataSource>(ServiceLocator::require<MoyaProviderFactory>()->makePlainProvider(),
                                                  ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    // The factory runs once, so this repository gets a single data source and HTTP provider, even
    // though the source is registered as transient.
    ServiceLocator::registerSingleton<PromosRepositoryProtocol>([] {
        return std::make_shared<PromosRepository>(ServiceLocator::require<PromosDataSourceProtocol>(),
                                                  ServiceLocator::require<UserDefaultsDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<PromosUseCaseProtocol>(
        [] { return std::make_shared<PromosUseCase>(ServiceLocator::require<PromosRepositoryProtocol>()); });
    // This is registered under its concrete class, so callers have to ask for PromosPresenter
    // itself.
    ServiceLocator::registerTransient<PromosPresenter>([&env] {
        return std::make_shared<PromosPresenter>(ServiceLocator::require<PromosUseCaseProtocol>(),
                                                 ServiceLocator::require<PromosTrackingUseCaseProtocol>(), env.mainQueue);
    });
    // Each presenter brings a new tracking use case and tracking repository with it, so nothing
    // stored in them carries over to the next screen.
    ServiceLocator::registerTransient<PromosTrackingUseCaseProtocol>([] {
        return std::make_shared<PromosTrackingUseCase>(ServiceLocator::require<PromosTrackingRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<PromosTrackingRepositoryProtocol>([] {
        return std::make_shared<PromosTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
}

}  // namespace quorva
