#include "app/DependencyInjection/ZNTTabBarDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void ZNTTabBarDependenciesModule::registerDependencies() {}

}  // namespace quorva
