#include "app/DependencyInjection/PromosPagesDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void PromosPagesDependenciesModule::registerDependencies() {}

}  // namespace quorva
