/*
 * Registers the forum notifications feature as a chain of transient factories, from the view model
 * through the use case and repository to the data source, with a separate branch for tracking.
 * Consumers are registered before what they depend on, which works because the lookups sit inside
 * the factories. By the time the view model is resolved, the whole chain must be registered,
 * including the privacy, user notification and analytics protocols that this function only
 * requires.
 */
#include "app/DependencyInjection/ForumNotificationsDependenciesModule.h"

#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsDataSource.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsRepository.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsTrackingRepository.h"
#include "app/Feature/ForumNotifications/Domain/ForumNotificationsTrackingUseCase.h"
#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsViewModel.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void ForumNotificationsDependenciesModule::registerDependencies() {
    // The init capture binds a reference to the environment rather than capturing the module's
    // this pointer. The environment must outlive the stored factory, which reads the main queue
    // from it on each run.
    ServiceLocator::registerTransient<ForumNotificationsViewModel>([&env = m_environment] {
        return std::make_shared<ForumNotificationsViewModel>(ServiceLocator::require<ForumNotificationsUseCaseProtocol>(),
                                                             env.mainQueue,
                                                             ServiceLocator::require<ForumNotificationsTrackingUseCaseProtocol>());
    });
    // Privacy is injected here, next to the repository, so the view model reaches it only through
    // this use case.
    ServiceLocator::registerTransient<ForumNotificationsUseCaseProtocol>([] {
        return std::make_shared<ForumNotificationsUseCase>(ServiceLocator::require<ForumNotificationsRepositoryProtocol>(),
                                                           ServiceLocator::require<PrivacyUseCaseProtocol>());
    });
    // Brings two sources together: the feature's own data source and the one for user
    // notifications.
    ServiceLocator::registerTransient<ForumNotificationsRepositoryProtocol>([] {
        return std::make_shared<ForumNotificationsRepository>(ServiceLocator::require<ForumNotificationsDataSourceProtocol>(),
                                                              ServiceLocator::require<UserNotificationDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<ForumNotificationsTrackingUseCaseProtocol>([] {
        return std::make_shared<ForumNotificationsTrackingUseCase>(
            ServiceLocator::require<ForumNotificationsTrackingRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<ForumNotificationsTrackingRepositoryProtocol>([] {
        return std::make_shared<ForumNotificationsTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
    // The data source receives a function instead of the client itself. The tracking service is
    // looked up and asked for its client on each call, so a change of consent after construction
    // can still take effect. Passing the result of batch() directly would fix the answer at the
    // moment of building.
    ServiceLocator::registerTransient<ForumNotificationsDataSourceProtocol>([] {
        // The push client exists only with the push consent.
        return std::make_shared<ForumNotificationsDataSource>(
            [] { return ServiceLocator::require<TrackingServiceProtocol>()->batch(); });
    });
}

}  // namespace quorva
