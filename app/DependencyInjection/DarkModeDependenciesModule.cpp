#include "app/DependencyInjection/DarkModeDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void DarkModeDependenciesModule::registerDependencies() {
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<DarkModeUseCaseProtocol>([quiet] { return quiet; });
}

}  // namespace quorva
