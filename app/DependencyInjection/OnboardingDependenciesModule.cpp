/*
 * Registers a transient presenter and the transient use case beneath it; the presenter's factory
 * asks for the use case only when it runs, so their order here is free.
 */
#include "app/DependencyInjection/OnboardingDependenciesModule.h"

#include "app/Feature/Onboarding/Domain/OnboardingUseCase.h"
#include "app/Feature/Onboarding/Presentation/OnboardingPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void OnboardingDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<OnboardingPresenterProtocol>(
        [] { return std::make_shared<OnboardingPresenter>(ServiceLocator::require<OnboardingUseCaseProtocol>()); });
    ServiceLocator::registerTransient<OnboardingUseCaseProtocol>(
        [] { return std::make_shared<OnboardingUseCase>(ServiceLocator::require<ConfigurationUseCaseProtocol>()); });
}

}  // namespace quorva
