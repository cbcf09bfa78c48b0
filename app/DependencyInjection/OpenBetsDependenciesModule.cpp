/*
 * Registers the use case, the tracking chain, the filters presenter and the tab presenter of the
 * open bets feature. The tab presenter brings the others together with the cart, the favourites,
 * the server time and the environment's queues. Its registration depends on the cart being
 * registered already, so the cart's module has to run before this one. The registrations made
 * ahead of that check do not depend on it.
 */
#include "app/DependencyInjection/OpenBetsDependenciesModule.h"

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"
#include "app/Feature/OpenBets/Domain/OpenBetsUseCase.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersPresenter.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsPresenter.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCaseProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void OpenBetsDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<OpenBetsUseCaseProtocol>([] {
        return std::make_shared<OpenBetsUseCase>(require<OddsBettingOfferRepositoryProtocol>(),
                                                 require<CartRepositoryProtocol>(),
                                                 require<FavoriteEventsUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<OpenBetsTrackingRepositoryProtocol>([] {
        return std::make_shared<OpenBetsTrackingRepository>(require<AnalyticsDataSourceProtocol>(),
                                                            require<BatchTrackingDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<OpenBetsTrackingUseCaseProtocol>([] {
        return std::make_shared<OpenBetsTrackingUseCase>(require<OpenBetsTrackingRepositoryProtocol>(),
                                                         require<OddsBettingOfferTrackingUseCaseProtocol>());
    });
    // This stands before the cart check on purpose of order: placed after it, the filters
    // presenter would disappear together with the tab presenter when there is no cart.
    ServiceLocator::registerTransient<OpenBetsFiltersPresenter>(
        [] { return std::make_shared<OpenBetsFiltersPresenter>(require<OpenBetsTrackingUseCaseProtocol>()); });
    // Without the cart (a set-up that leaves its module out) there is no tab presenter, and the
    // tab is an empty page.
    if (!ServiceLocator::isRegistered<CartUseCaseProtocol>()) return;
    // The decision to offer this presenter is taken once, during registration. A cart registered
    // afterwards does not bring it back, so code that wants the presenter can test for it with
    // isRegistered first.
    ServiceLocator::registerTransient<OpenBetsPresenter>([&env] {
        // The zone is asked for each time a presenter is built, not at registration. The same id
        // goes to the day list and to the date shortcuts, so both work from one zone for the life
        // of that presenter.
        const auto timeZone = OfferListDays::deviceTimeZoneId();
        auto days = std::make_shared<OfferListDays>(env.clock, timeZone);
        // The values are given by position, so they must keep the order that Dependencies expects.
        // The server time entry captures the repository and calls it on each use, and the day list
        // passed here is the same object the shortcuts hold.
        return std::make_shared<OpenBetsPresenter>(OpenBetsPresenter::Dependencies{
            require<OpenBetsUseCaseProtocol>(), require<CartUseCaseProtocol>(), require<OpenBetsTrackingUseCaseProtocol>(),
            require<ArjelUseCaseProtocol>(), require<ArjelTrackingRepositoryProtocol>(),
            require<FavoriteEventsTogglerUseCaseProtocol>(), require<FavoriteEventsUseCaseProtocol>(),
            require<FavoriteEventsTrackingUseCaseProtocol>(),
            [serverDate = require<ServerDateRepositoryProtocol>()] { return serverDate->serverNow(); },
            require<SportsAndFavCompetsUseCaseProtocol>(), days, std::make_shared<OpenBetsDateShortcuts>(days, timeZone),
            env.mainQueue, env.workQueue});
    });
}

}  // namespace quorva
