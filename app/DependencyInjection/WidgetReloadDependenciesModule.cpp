#include "app/DependencyInjection/WidgetReloadDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void WidgetReloadDependenciesModule::registerDependencies() {}

}  // namespace quorva
