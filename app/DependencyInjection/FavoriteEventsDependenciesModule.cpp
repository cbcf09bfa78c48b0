/*
 * Registers the favourite events feature: storage, repository, use cases, tracking and the
 * screen's presenter. The factories resolve their dependencies when they run, so the order among
 * them is free. The presenter is the exception, as it is registered only if the bet slip's use
 * case is already known, which makes the order of the modules matter. The use cases and the
 * presenter meet in the single repository, through which they share state.
 */
#include "app/DependencyInjection/FavoriteEventsDependenciesModule.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsOfferList.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsPresenter.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void FavoriteEventsDependenciesModule::registerDependencies() {
    // A local name for the environment, since a lambda cannot capture a member by its bare name
    // with a reference capture.
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<FavoriteEventsRealmDataSourceProtocol>(
        [] { return std::make_shared<FavoriteEventsRealmDataSource>(); });
    // One repository for the process: it keeps the market type chosen on the favourites screen.
    ServiceLocator::registerSingleton<FavoriteEventsRepositoryProtocol>([] {
        return std::make_shared<FavoriteEventsRepository>(
            ServiceLocator::require<FavoriteEventsRealmDataSourceProtocol>());
    });
    // Combines the stored favourites with the betting offer's data source. The use case is
    // transient, so what must outlast one instance belongs in the repository.
    ServiceLocator::registerTransient<FavoriteEventsUseCaseProtocol>([] {
        return std::make_shared<FavoriteEventsUseCase>(ServiceLocator::require<FavoriteEventsRepositoryProtocol>(),
                                                       ServiceLocator::require<OddsBettingOfferDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteEventsTogglerUseCaseProtocol>([] {
        return std::make_shared<FavoriteEventsTogglerUseCase>(ServiceLocator::require<FavoriteEventsRepositoryProtocol>());
    });
    // Besides its own tracking repository, it takes the favourites repository singleton, and so
    // works with the same instance as the screen.
    ServiceLocator::registerTransient<FavoriteEventsTrackingUseCaseProtocol>([] {
        return std::make_shared<FavoriteEventsTrackingUseCase>(
            ServiceLocator::require<FavoriteEventsTrackingRepositoryProtocol>(),
            ServiceLocator::require<FavoriteEventsRepositoryProtocol>(),
            ServiceLocator::require<OddsBettingOfferRepositoryProtocol>(),
            ServiceLocator::require<OddsBettingOfferTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteEventsTrackingRepositoryProtocol>([] {
        return std::make_shared<FavoriteEventsTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
    // Its outcome buttons need the bet slip's use case, registered by the bet slip's module.
    if (!ServiceLocator::isRegistered<CartUseCaseProtocol>()) return;
    // The check above runs during registration, not on resolving, so the bet slip's module must be
    // registered first. Otherwise this function returns here with the six earlier registrations in
    // place and no presenter. The capture refers to the environment object itself, not to the
    // local name, so it stays valid after the return as long as that object lives.
    ServiceLocator::registerTransient<FavoriteEventsPresenter>([&env] {
        // The dependencies are passed by position, so their order must match the struct. The
        // favourites use case is required twice, for the presenter and for its offer list, and
        // both lookups lead to the same repository.
        return std::make_shared<FavoriteEventsPresenter>(FavoriteEventsPresenter::Dependencies{
            ServiceLocator::require<FavoriteEventsUseCaseProtocol>(), ServiceLocator::require<FavoriteEventsRepositoryProtocol>(),
            makeFavoriteEventsOfferList(ServiceLocator::require<FavoriteEventsUseCaseProtocol>(),
                                        ServiceLocator::require<CartRepositoryProtocol>()),
            ServiceLocator::require<CartUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTogglerUseCaseProtocol>(),
            ServiceLocator::require<FavoriteEventsTrackingUseCaseProtocol>(),
            std::make_shared<OfferListDays>(env.clock, OfferListDays::deviceTimeZoneId()), env.mainQueue, env.workQueue});
    });
}

}  // namespace quorva
