#include "app/DependencyInjection/LiveDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void LiveDependenciesModule::registerDependencies() {
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<LiveNotificationsInitializerUseCaseProtocol>([quiet] { return quiet; });
}

}  // namespace quorva
