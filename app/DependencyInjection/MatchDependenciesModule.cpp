#include "app/DependencyInjection/MatchDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void MatchDependenciesModule::registerDependencies() {}

}  // namespace quorva
