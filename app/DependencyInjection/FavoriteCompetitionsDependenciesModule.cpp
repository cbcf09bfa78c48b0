#include "app/DependencyInjection/FavoriteCompetitionsDependenciesModule.h"

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void FavoriteCompetitionsDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<FavoriteCompetitionsRealmDataSourceProtocol>(
        [] { return std::make_shared<FavoriteCompetitionsRealmDataSource>(); });
}

}  // namespace quorva
