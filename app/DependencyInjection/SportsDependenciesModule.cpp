#include "app/DependencyInjection/SportsDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void SportsDependenciesModule::registerDependencies() {}

}  // namespace quorva
