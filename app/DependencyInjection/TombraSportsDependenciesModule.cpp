#include "app/DependencyInjection/TombraSportsDependenciesModule.h"

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void TombraSportsDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<TombraSportsRepositoryProtocol>([&env] {
        return std::make_shared<TombraSportsRepository>(std::make_shared<TombraSportsOfferDataSource>(*env.databases),
                                                        std::make_shared<TombraSportsResultDataSource>(*env.databases),
                                                        ServiceLocator::require<ServerCorrectedTimeProtocol>(), env.clock);
    });
    ServiceLocator::registerTransient<TombraSportsDraftSourceProtocol>([&env] {
        return std::make_shared<TombraSportsDraftDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>(),
                                                             ServiceLocator::require<ServerCorrectedTimeProtocol>(), env.clock);
    });
    ServiceLocator::registerSingleton<TombraSportsDraftRepositoryProtocol>([] {
        return std::make_shared<TombraSportsDraftRepository>(ServiceLocator::require<TombraSportsDraftSourceProtocol>());
    });
}

}  // namespace quorva
