#include "app/DependencyInjection/StatsWidgetDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void StatsWidgetDependenciesModule::registerDependencies() {}

}  // namespace quorva
