#include "app/DependencyInjection/FavoriteEventsDependenciesModule.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void FavoriteEventsDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<FavoriteEventsRealmDataSourceProtocol>(
        [] { return std::make_shared<FavoriteEventsRealmDataSource>(); });
    // One repository for the process: it keeps the market type chosen on the favourites screen.
    ServiceLocator::registerSingleton<FavoriteEventsRepositoryProtocol>([] {
        return std::make_shared<FavoriteEventsRepository>(
            ServiceLocator::require<FavoriteEventsRealmDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteEventsUseCaseProtocol>([] {
        return std::make_shared<FavoriteEventsUseCase>(ServiceLocator::require<FavoriteEventsRepositoryProtocol>(),
                                                       ServiceLocator::require<OddsBettingOfferDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteEventsTogglerUseCaseProtocol>([] {
        return std::make_shared<FavoriteEventsTogglerUseCase>(ServiceLocator::require<FavoriteEventsRepositoryProtocol>());
    });
}

}  // namespace quorva
