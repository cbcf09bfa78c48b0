#include "app/DependencyInjection/OnboardingDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void OnboardingDependenciesModule::registerDependencies() {
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<OnboardingUseCaseProtocol>([quiet] { return quiet; });
}

}  // namespace quorva
