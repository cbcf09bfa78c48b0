/*
 * Wires the handling of privacy consent. The popin presenter rests on the privacy use case and the
 * consent wrapper, and the use case joins the stored choices, the tracking service and the
 * environment's notification settings. The push-messaging service is looked up on each request, so
 * a request made before the consent step does not fix an empty answer for later ones.
 */
#include "app/DependencyInjection/PrivacyDependenciesModule.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Privacy/Data/PrivacyRepository.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCase.h"
#include "app/Feature/Privacy/Presentation/PrivacyPopinPresenter.h"
#include "app/Feature/Tracking/Service/TagCommanderService.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void PrivacyDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<PrivacyUseCaseProtocol>([&env] {
        // The inputs are set by name, so their order does not matter. The structure is moved into
        // the use case at the end and must not be read after that.
        PrivacyUseCase::Dependencies dependencies;
        dependencies.privacyRepository = ServiceLocator::require<PrivacyRepositoryProtocol>();
        dependencies.tagCommanderService = ServiceLocator::require<TagCommanderServiceProtocol>();
        dependencies.trackingService = ServiceLocator::require<TrackingServiceProtocol>();
        dependencies.configurationUseCase = ServiceLocator::require<ConfigurationUseCaseProtocol>();
        dependencies.liveNotificationsInitializerUseCase = ServiceLocator::require<LiveNotificationsInitializerUseCaseProtocol>();
        dependencies.notificationAuthorization = env.notificationAuthorization;
        // The configurations are dereferenced here and again in the consent wrapper's factory, so
        // they must be set in the environment before either object is first requested.
        dependencies.tagCommanderConfiguration = env.configurations->tagCommanderReader();
        dependencies.mainQueue = env.mainQueue;
        dependencies.systemVersion = env.systemVersion;
        return std::make_shared<PrivacyUseCase>(std::move(dependencies));
    });
    ServiceLocator::registerTransient<PrivacyRepositoryProtocol>(
        [] {
            return std::make_shared<PrivacyRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>(),
                                                       ServiceLocator::require<UserNotificationDataSourceProtocol>());
        });
    // One consent SDK wrapper for the process, so every reader sees the same answer.
    ServiceLocator::registerSingleton<TagCommanderService>([&env] {
        return std::make_shared<TagCommanderService>(env.consentManager, env.configurations->tagCommanderReader());
    });
    // The push-messaging service is the one the tracking service started with the consent;
    // none before the launch's consent step.
    ServiceLocator::registerTransient<BatchServiceProtocol>(
        [] { return ServiceLocator::require<TrackingServiceProtocol>()->batch(); });
    // Although registered as transient, this makes no new object: it returns the singleton above,
    // seen through its protocol, and shares its ownership. A second singleton registered under the
    // protocol would be a separate wrapper, and consent given through one would not show in the
    // other.
    ServiceLocator::registerTransient<TagCommanderServiceProtocol>(
        [] { return std::static_pointer_cast<TagCommanderServiceProtocol>(ServiceLocator::require<TagCommanderService>()); });
    ServiceLocator::registerTransient<PrivacyPopinPresenterProtocol>([] {
        return std::make_shared<PrivacyPopinPresenter>(ServiceLocator::require<PrivacyUseCaseProtocol>(),
                                                       ServiceLocator::require<TagCommanderServiceProtocol>());
    });
}

}  // namespace quorva
