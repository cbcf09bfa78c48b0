#include "app/DependencyInjection/MenuDependencies.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void MenuDependencies::registerDependencies() {}

}  // namespace quorva
