#include "app/DependencyInjection/FavoriteEventsDependenciesModule.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void FavoriteEventsDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<FavoriteEventsRealmDataSourceProtocol>(
        [] { return std::make_shared<FavoriteEventsRealmDataSource>(); });
    ServiceLocator::registerTransient<FavoriteEventsUseCaseProtocol>([] {
        return std::make_shared<FavoriteEventsUseCase>(ServiceLocator::require<FavoriteEventsRealmDataSourceProtocol>(),
                                                       ServiceLocator::require<OddsBettingOfferDataSourceProtocol>());
    });
}

}  // namespace quorva
