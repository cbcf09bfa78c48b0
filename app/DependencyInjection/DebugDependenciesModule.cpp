/*
 * Registers the debug use case as a transient with no dependencies, so its factory resolves
 * nothing else.
 */
#include "app/DependencyInjection/DebugDependenciesModule.h"

#include "app/Feature/Debug/Domain/DebugUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void DebugDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<DebugUseCaseProtocol>([] { return std::make_shared<DebugUseCase>(); });
}

}  // namespace quorva
