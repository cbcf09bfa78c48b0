#include "app/DependencyInjection/DebugDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void DebugDependenciesModule::registerDependencies() {}

}  // namespace quorva
