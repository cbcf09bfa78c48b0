#include "app/DependencyInjection/ScanDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void ScanDependenciesModule::registerDependencies() {
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<MyBetsUseCaseProtocol>([quiet] { return quiet; });
}

}  // namespace quorva
