#include "app/DependencyInjection/WidgetTrackingDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void WidgetTrackingDependenciesModule::registerDependencies() {
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<WidgetTrackingUseCaseProtocol>([quiet] { return quiet; });
}

}  // namespace quorva
