#include "app/DependencyInjection/ArjelDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void ArjelDependenciesModule::registerDependencies() {}

}  // namespace quorva
