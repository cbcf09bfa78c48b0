#include "app/DependencyInjection/CombiBoostDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void CombiBoostDependenciesModule::registerDependencies() {}

}  // namespace quorva
