#include "app/DependencyInjection/ObsolescenceDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void ObsolescenceDependenciesModule::registerDependencies() {}

}  // namespace quorva
