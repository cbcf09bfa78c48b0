/*
 * Registers the combi boost grid and incentive services over one source of data. The grid
 * presenter works through its use case, and both use cases read the same repository, which in turn
 * takes a data source over the environment's databases. The configuration use case is needed by
 * the presenter and both use cases, and has to be registered elsewhere.
 */
#include "app/DependencyInjection/CombiBoostDependenciesModule.h"

#include "app/Feature/CombiBoost/Data/CombiBoostDataSource.h"
#include "app/Feature/CombiBoost/Data/CombiBoostRepository.h"
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCase.h"
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresenter.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void CombiBoostDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<CombiBoostGridPresenter>([] {
        return std::make_shared<CombiBoostGridPresenter>(ServiceLocator::require<CombiBoostGridUseCaseProtocol>(),
                                                         ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<CombiBoostGridUseCaseProtocol>([] {
        return std::make_shared<CombiBoostGridUseCase>(ServiceLocator::require<CombiBoostRepositoryProtocol>(),
                                                       ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    // Built like the grid use case, from the same two services, but without a presenter of its own
    // here.
    ServiceLocator::registerTransient<CombiBoostIncentiveUseCaseProtocol>([] {
        return std::make_shared<CombiBoostIncentiveUseCase>(ServiceLocator::require<CombiBoostRepositoryProtocol>(),
                                                            ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    // Shared, so the grid and the incentive see the same repository. Registered as transient, each
    // use case would get a separate one with its own data source.
    ServiceLocator::registerSingleton<CombiBoostRepositoryProtocol>(
        [] { return std::make_shared<CombiBoostRepository>(ServiceLocator::require<CombiBoostDataSourceProtocol>()); });
    // A new reader each time, over the one offer database of the environment.
    ServiceLocator::registerTransient<CombiBoostDataSourceProtocol>(
        [&env] { return std::make_shared<CombiBoostDataSource>(*env.databases); });
}

}  // namespace quorva
