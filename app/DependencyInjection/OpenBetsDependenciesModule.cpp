#include "app/DependencyInjection/OpenBetsDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void OpenBetsDependenciesModule::registerDependencies() {}

}  // namespace quorva
