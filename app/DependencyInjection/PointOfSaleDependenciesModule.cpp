#include "app/DependencyInjection/PointOfSaleDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void PointOfSaleDependenciesModule::registerDependencies() {}

}  // namespace quorva
