#include "app/DependencyInjection/KOWDependenciesModule.h"

#include "app/Navigation/TabBar/KOWRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void KOWDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<KOWUseCaseProtocol>(
        [] { return std::make_shared<KOWRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
}

}  // namespace quorva
