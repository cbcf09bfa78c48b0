#include "app/DependencyInjection/BoostedOddsDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void BoostedOddsDependenciesModule::registerDependencies() {}

}  // namespace quorva
