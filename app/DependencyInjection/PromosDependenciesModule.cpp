#include "app/DependencyInjection/PromosDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void PromosDependenciesModule::registerDependencies() {}

}  // namespace quorva
