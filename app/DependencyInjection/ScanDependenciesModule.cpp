/*
 * Wires the ticket scan and its camera permission. The scan presenter goes through a use case to
 * the wager repository, which combines a remote source with the server date, the user agent and
 * the security key. A second presenter deals with the camera permission, and both presenters
 * report through a tracking use case. The permission, the remote source and the wager repository
 * are singletons, and the rest is built per request.
 */
#include "app/DependencyInjection/ScanDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Api/UserAgentDataSourceProtocol.h"
#include "app/Data/Source/Security/SecurityKeyDataSourceProtocol.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Scan/Data/CameraAuthorizationRepository.h"
#include "app/Feature/Scan/Data/ScanTrackingRepository.h"
#include "app/Feature/Scan/Domain/ScanTrackingUseCase.h"
#include "app/Feature/Scan/Data/WagerRemoteDataSource.h"
#include "app/Feature/Scan/Data/WagerRepository.h"
#include "app/Feature/Scan/Domain/ScanUseCase.h"
#include "app/Feature/Scan/Presentation/CameraAuthorizationPresenter.h"
#include "app/Feature/Scan/Presentation/ScanPresenter.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"


namespace quorva {

// The camera permission is built with a null second argument and completed later by the screens.
// That works only because it is a singleton: with a new object per request, what the screens put
// in place would be missing from the next one.
void ScanDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // The ticket scan. The camera permission is kept by the app; its question is put in place
    // by the screens.
    ServiceLocator::registerSingleton<CameraAuthorizationUseCaseProtocol>(
        [] { return std::make_shared<CameraAuthorizationRepository>(require<UserDefaultsDataSourceProtocol>(), nullptr); });
    // The tracking repository is made inline and has no registration of its own, so it cannot be
    // requested or replaced through the locator, and each tracking use case gets a separate one.
    ServiceLocator::registerTransient<ScanTrackingUseCaseProtocol>([] {
        return std::make_shared<ScanTrackingUseCase>(std::make_shared<ScanTrackingRepository>(
            require<AnalyticsDataSourceProtocol>(), require<BatchTrackingDataSourceProtocol>()));
    });
    ServiceLocator::registerTransient<CameraAuthorizationPresenter>([&env] {
        return std::make_shared<CameraAuthorizationPresenter>(require<CameraAuthorizationUseCaseProtocol>(),
                                                              require<ScanTrackingUseCaseProtocol>(), env.mainQueue);
    });
    ServiceLocator::registerSingleton<WagerRemoteDataSourceProtocol>([] {
        return std::make_shared<WagerRemoteDataSource>(require<MoyaProviderFactory>()->makePlainProvider(),
                                                       require<ConfigurationUseCaseProtocol>());
    });
    // The services are looked up once, when the repository is built. Registering another one in
    // their place afterwards does not change the repository already in use.
    ServiceLocator::registerSingleton<WagerRepositoryProtocol>([] {
        return std::make_shared<WagerRepository>(require<WagerRemoteDataSourceProtocol>(), require<ServerDateRepositoryProtocol>(),
                                                 require<UserAgentDataSourceProtocol>(), require<SecurityKeyDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<ScanUseCaseProtocol>([] { return std::make_shared<ScanUseCase>(require<WagerRepositoryProtocol>()); });
    ServiceLocator::registerTransient<ScanPresenter>([&env] {
        return std::make_shared<ScanPresenter>(require<ScanUseCaseProtocol>(), env.mainQueue, require<ScanTrackingUseCaseProtocol>());
    });
}

}  // namespace quorva
