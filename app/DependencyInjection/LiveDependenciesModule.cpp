/*
 * Wires the live details page, its widget and the live-score notifications into the service
 * locator, all as transient services. Presenters resolve use cases, which resolve repositories and
 * then data sources, and nothing here is shared through the locator between two resolutions. State
 * that two objects must agree on therefore has to live below them, in the databases, the user
 * defaults or the push client. Several factories hand over functions instead of objects, so that
 * the push client or a setting is looked up at the moment of use.
 */
#include "app/DependencyInjection/LiveDependenciesModule.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Live/Details/Data/LiveWidgetDataSource.h"
#include "app/Feature/Live/Details/Data/LiveWidgetRepository.h"
#include "app/Feature/Live/Details/Domain/DetailsLiveTabsUseCase.h"
#include "app/Feature/Live/Details/Domain/DetailsLiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveWidgetUseCase.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsPresenter.h"
#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenter.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataSource.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSource.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsRepository.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsInitializerUseCase.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsTrackingRepository.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/BatchPushTagCollection.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

namespace {

// The live-score notification services: each resolution builds them anew.
void registerLiveNotifications() {
    // The data source receives a function, not the client itself. Each call asks the tracking
    // service again, so a data source built before the consent is given can still find the client
    // afterwards, and one built earlier doesn't hold on to a client that has gone.
    ServiceLocator::registerTransient<LiveNotificationsDataSourceProtocol>([] {
        // The push client exists only with the push consent: without it nothing is kept.
        return std::make_shared<LiveNotificationsDataSource>([] { return require<TrackingServiceProtocol>()->batch(); });
    });
    ServiceLocator::registerTransient<LiveNotificationsJsonDataSourceProtocol>(
        [] { return std::make_shared<LiveNotificationsJsonDataSource>(); });
    ServiceLocator::registerTransient<LiveNotificationsInitializerUseCaseProtocol>([] {
        return std::make_shared<LiveNotificationsInitializerUseCase>(require<LiveNotificationsRepositoryProtocol>(),
                                                                     require<ValidatedBetSlipRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<LiveNotificationsSettingsUseCaseProtocol>([] {
        return std::make_shared<LiveNotificationsSettingsUseCase>(require<LiveNotificationsRepositoryProtocol>(),
                                                                  require<PrivacyUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<LiveNotificationsTrackingUseCaseProtocol>(
        [] { return std::make_shared<LiveNotificationsTrackingUseCase>(require<LiveNotificationsTrackingRepositoryProtocol>()); });
    ServiceLocator::registerTransient<LiveNotificationsTrackingRepositoryProtocol>(
        [] { return std::make_shared<LiveNotificationsTrackingRepository>(require<AnalyticsDataSourceProtocol>()); });
    // Being transient, the settings, events and initializer use cases each get a repository of
    // their own. A value kept only in a field of one repository would not be seen by the others,
    // so shared choices must go through the sources passed in here.
    ServiceLocator::registerTransient<LiveNotificationsRepositoryProtocol>([] {
        return std::make_shared<LiveNotificationsRepository>(
            require<LiveNotificationsDataSourceProtocol>(), require<LiveNotificationsJsonDataSourceProtocol>(),
            require<UserDefaultsDataSourceProtocol>(), require<UserNotificationDataSourceProtocol>());
    });
}

}  // namespace

void LiveDependenciesModule::registerDependencies() {
    registerLiveNotifications();

    // Captures the environment object itself rather than the module, so the factory doesn't depend
    // on the module staying alive, only on the environment. The data source has no registration of
    // its own and is made here; the databases handle is dereferenced at that moment, so it must be
    // set before the first resolution.
    ServiceLocator::registerTransient<LiveWidgetRepositoryProtocol>([&env = m_environment] {
        return std::make_shared<LiveWidgetRepository>(std::make_shared<LiveWidgetDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<LiveWidgetUseCaseProtocol>([] {
        return std::make_shared<LiveWidgetUseCase>(ServiceLocator::require<LiveWidgetRepositoryProtocol>(),
                                                   ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<LiveTrackingUseCaseProtocol>([] {
        return std::make_shared<LiveTrackingUseCase>(ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>(),
                                                     ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    // The main queue is read from the environment on each resolution, not when the factory is
    // registered.
    ServiceLocator::registerTransient<LiveTrackingPresenterProtocol>([&env = m_environment] {
        return std::make_shared<LiveTrackingPresenter>(ServiceLocator::require<LiveTrackingUseCaseProtocol>(),
                                                       ServiceLocator::require<DetailsLiveTrackingUseCaseProtocol>(),
                                                       env.mainQueue);
    });
    ServiceLocator::registerTransient<DetailsLiveTabsUseCaseProtocol>([] {
        // Resolved once per tabs use case, so that the three settings functions below work on the
        // same object. They capture it by value, which keeps it alive for as long as the tabs use
        // case holds the functions.
        const auto settings = ServiceLocator::require<LiveNotificationsSettingsUseCaseProtocol>();
        const auto events = ServiceLocator::require<LiveNotificationsEventsUseCaseProtocol>();
        // The use case sees four narrow functions instead of the notification use cases
        // themselves. They are matched by position: the opt-in state, the overall live switch, the
        // choices by sport, and the opt-in of one event.
        return std::make_shared<DetailsLiveTabsUseCase>(
            ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>(),
            DetailsLiveTabsUseCase::Sources{
                [settings](auto completion) { settings->getOptinState(std::move(completion)); },
                [settings](std::function<void(bool)> completion) {
                    // The completion is copied into the inner callback because the settings may
                    // arrive after this function has returned; capturing it by reference would
                    // then leave it dangling. Of the loaded model only the overall switch is
                    // passed on, so a model with isLiveNotificationsOptIn set to true ends in
                    // completion(true).
                    settings->getSettings([completion](const LiveNotificationsSettingsDomainModel& loaded) {
                        completion(loaded.isLiveNotificationsOptIn);
                    });
                },
                // The player's own choices, which the sport settings screen writes.
                [settings](std::function<void(std::vector<DetailsLiveSportOptin>)> completion) {
                    // The same load as above, reduced to the sport configurations. They are
                    // converted before the callback ends, so nothing keeps a reference to the
                    // loaded model.
                    settings->getSettings([completion](const LiveNotificationsSettingsDomainModel& loaded) {
                        completion(DetailsLiveTabsUseCase::sportOptins(loaded.sportsConfigurations));
                    });
                },
                [events](std::int64_t eventId, std::function<void(bool)> completion) {
                    // The answer already has the type the caller wants, so the completion is moved
                    // straight through without a wrapper.
                    events->isEventOptIn(eventId, std::move(completion));
                }});
    });
    ServiceLocator::registerTransient<LiveNotificationsEventsUseCaseProtocol>([] {
        // Resolved when the use case is built and then captured by value, so repeated reads of the
        // opted-in events go to one repository and it stays alive with the function.
        const auto repository = ServiceLocator::require<LiveNotificationsRepositoryProtocol>();
        // The tag collection gets a function that fetches the push client, so this use case can be
        // built without the consent. LiveNotificationsOptins builds the same class from a client
        // it has already checked, and without the last argument, the reader of opted-in events.
        return std::make_shared<LiveNotificationsEventsUseCase>(
            std::make_shared<BatchPushTagCollection>(
                [] { return ServiceLocator::require<TrackingServiceProtocol>()->batch(); }),
            ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>(),
            [repository](auto completion) { repository->getOptinEvents(std::move(completion)); });
    });
    // The tracking repository is created in place and can't be resolved by itself. Anything else
    // that needs it would have to register it first.
    ServiceLocator::registerTransient<DetailsLiveTrackingUseCaseProtocol>([] {
        return std::make_shared<DetailsLiveTrackingUseCase>(
            std::make_shared<DetailsLiveTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>()));
    });
    ServiceLocator::registerTransient<DetailsLiveTabsPresenter>([&env = m_environment] {
        // The presenter asks for an events use case here, and the tabs use case it also receives
        // has resolved another one. These are two separate objects, so neither can rely on
        // something the other remembers in its fields.
        return std::make_shared<DetailsLiveTabsPresenter>(DetailsLiveTabsPresenter::Dependencies{
            ServiceLocator::require<DetailsLiveTabsUseCaseProtocol>(), ServiceLocator::require<LiveWidgetUseCaseProtocol>(),
            ServiceLocator::require<ConfigurationUseCaseProtocol>(),
            ServiceLocator::require<LiveNotificationsEventsUseCaseProtocol>(),
            ServiceLocator::require<DetailsLiveTrackingUseCaseProtocol>(), env.mainQueue});
    });
}

}  // namespace quorva
