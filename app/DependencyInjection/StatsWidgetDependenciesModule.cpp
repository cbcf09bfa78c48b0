/*
 * Registers the statistics widget's services, from the data source over the databases up to the
 * presenters. The data source feeds the repository, which feeds the use case, which in turn serves
 * the tabs presenter; the widget presenter itself needs only the configuration, the tracking and a
 * reachability check. The factories run at resolution, so the configuration, analytics and match
 * services may come from other modules.
 */
#include "app/DependencyInjection/StatsWidgetDependenciesModule.h"

#include "app/Data/Source/Api/NetworkManager.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetDataSource.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetRepository.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetTrackingRepository.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCase.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void StatsWidgetDependenciesModule::registerDependencies() {
    // The databases pointer is followed when a source is built, so it must be set by the first
    // resolution.
    ServiceLocator::registerTransient<StatsWidgetDataSourceProtocol>(
        [&env = m_environment] { return std::make_shared<StatsWidgetDataSource>(*env.databases); });
    ServiceLocator::registerTransient<StatsWidgetRepositoryProtocol>([] {
        return std::make_shared<StatsWidgetRepository>(ServiceLocator::require<StatsWidgetDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<StatsWidgetUseCaseProtocol>([] {
        return std::make_shared<StatsWidgetUseCase>(ServiceLocator::require<StatsWidgetRepositoryProtocol>(),
                                                    ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<StatsWidgetTrackingRepositoryProtocol>([] {
        return std::make_shared<StatsWidgetTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<StatsWidgetPresenterProtocol>([&env = m_environment] {
        return std::make_shared<StatsWidgetPresenter>(ServiceLocator::require<ConfigurationUseCaseProtocol>(),
                                                      ServiceLocator::require<StatsWidgetTrackingRepositoryProtocol>(),
                                                      env.mainQueue, [] {
                                                          // Asked again at each call, so the answer follows
                                                          // the connection during the presenter's life. A null
                                                          // shared manager counts as unreachable.
                                                          const auto network = NetworkManager::shared();
                                                          return network && network->isReachable();
                                                      });
    });
    // Registered under its class: the statistics tabs' openers resolve it once per opening.
    ServiceLocator::registerTransient<StatsWidgetTabsPresenter>([] {
        // The match use case is resolved once, with the presenter, and kept in the callback; the
        // event is looked up afresh for each id.
        return std::make_shared<StatsWidgetTabsPresenter>(
            ServiceLocator::require<StatsWidgetUseCaseProtocol>(),
            [match = ServiceLocator::require<MatchUseCaseProtocol>()](std::int64_t eventId)
                -> std::optional<StatsWidgetEventHeader> {
                // An id without an event gives nullopt, which leaves the caller to do without a
                // header. Only three fields are passed on, so the presenter does not depend on the
                // match model.
                const auto event = match->getEventWithoutMarket(eventId);
                if (!event) return std::nullopt;
                return StatsWidgetEventHeader{event->match, event->competition.comp, event->competition.compFlag};
            });
    });
}

}  // namespace quorva
