#include "app/DependencyInjection/ForumNotificationsDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void ForumNotificationsDependenciesModule::registerDependencies() {}

}  // namespace quorva
