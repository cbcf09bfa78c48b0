#include "app/DependencyInjection/FavoriteCompetitionsDependenciesModule.h"

namespace quorva {

// Its feature is not built yet: nothing to register.
void FavoriteCompetitionsDependenciesModule::registerDependencies() {}

}  // namespace quorva
