#include "app/DependencyInjection/PrivacyDependenciesModule.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Privacy/Data/PrivacyRepository.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCase.h"
#include "app/Feature/Tracking/Service/TagCommanderService.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void PrivacyDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<PrivacyRepositoryProtocol>(
        [] { return std::make_shared<PrivacyRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<TagCommanderServiceProtocol>([&env] {
        return std::make_shared<TagCommanderService>(env.consentManager, env.configurations->tagCommanderReader());
    });
    ServiceLocator::registerTransient<PrivacyUseCaseProtocol>([&env] {
        PrivacyUseCase::Dependencies dependencies;
        dependencies.privacyRepository = ServiceLocator::require<PrivacyRepositoryProtocol>();
        dependencies.tagCommanderService = ServiceLocator::require<TagCommanderServiceProtocol>();
        dependencies.trackingService = ServiceLocator::require<TrackingServiceProtocol>();
        dependencies.configurationUseCase = ServiceLocator::require<ConfigurationUseCaseProtocol>();
        dependencies.liveNotificationsInitializerUseCase = ServiceLocator::require<LiveNotificationsInitializerUseCaseProtocol>();
        dependencies.notificationAuthorization = env.notificationAuthorization;
        dependencies.tagCommanderConfiguration = env.configurations->tagCommanderReader();
        dependencies.mainQueue = env.mainQueue;
        dependencies.systemVersion = env.systemVersion;
        return std::make_shared<PrivacyUseCase>(std::move(dependencies));
    });
}

}  // namespace quorva
