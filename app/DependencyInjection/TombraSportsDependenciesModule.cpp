#include "app/DependencyInjection/TombraSportsDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void TombraSportsDependenciesModule::registerDependencies() {}

}  // namespace quorva
