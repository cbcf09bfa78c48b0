/*
 * Builds the services behind the map of points of sale. A presenter sits on a use case, which sits
 * on a repository that combines a network source with a user location source. The position setting
 * and the location authorization are singletons, while the presenter, the use cases, the
 * repositories and the two data sources are built anew per request. The device's own position
 * source is optional and is passed along as null when none is registered.
 */
#include "app/DependencyInjection/PointOfSaleDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Feature/PointOfSaleMap/Data/LocationAuthorization.h"
#include "app/Feature/PointOfSaleMap/Data/PointOfSaleNetworkDataSource.h"
#include "app/Feature/PointOfSaleMap/Data/PointOfSaleRepository.h"
#include "app/Feature/PointOfSaleMap/Data/PositionSetting.h"
#include "app/Feature/PointOfSaleMap/Data/UserLocationDataSource.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleTrackingUseCase.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleUseCase.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSalePresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

namespace {

// The desktop's location service, registered by the screens where Qt offers one.
std::shared_ptr<DevicePositionSourceProtocol> deviceSource() {
    // Null is an ordinary result here, and both callers pass it on unchanged, so the classes that
    // receive it have to allow for it. The check comes first so that resolve runs only for a
    // registered type.
    return ServiceLocator::isRegistered<DevicePositionSourceProtocol>() ? ServiceLocator::resolve<DevicePositionSourceProtocol>()
                                                                         : nullptr;
}

}  // namespace

// Each opening of the map gets its own presenter and use case, so its first search always
// goes out; the position's access is one for the process.
void PointOfSaleDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // The location authorization and the user location source are both handed this one object, so
    // they work from the same setting.
    ServiceLocator::registerSingleton<PositionSettingProtocol>(
        [&env] { return std::make_shared<PositionSetting>(env.standardDefaults); });
    // As a singleton this keeps the device source found when it was built. A source registered
    // later does not reach it, whereas the transient location source below asks again each time,
    // so the screens' registration has to come before the first request for the authorization.
    ServiceLocator::registerSingleton<LocationAuthorizationProtocol>(
        [] { return std::make_shared<LocationAuthorization>(ServiceLocator::require<PositionSettingProtocol>(), deviceSource()); });
    ServiceLocator::registerTransient<PointOfSalePresenterProtocol>([] {
        // The presenter asks for the tracking use case, and the use case it receives asks for one
        // too. That registration is transient, so the two get separate instances and must not rely
        // on state shared through it.
        return std::make_shared<PointOfSalePresenter>(ServiceLocator::require<PointOfSaleUseCaseProtocol>(),
                                                      ServiceLocator::require<PointOfSaleTrackingUseCaseProtocol>(),
                                                      ServiceLocator::require<LocationAuthorizationProtocol>());
    });
    ServiceLocator::registerTransient<PointOfSaleUseCaseProtocol>([] {
        return std::make_shared<PointOfSaleUseCase>(ServiceLocator::require<PointOfSaleRepositoryProtocol>(),
                                                    ServiceLocator::require<PointOfSaleTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<PointOfSaleRepositoryProtocol>([] {
        return std::make_shared<PointOfSaleRepository>(ServiceLocator::require<PointOfSaleNetworkDataSourceProtocol>(),
                                                       ServiceLocator::require<UserLocationDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<PointOfSaleNetworkDataSourceProtocol>([] {
        return std::make_shared<PointOfSaleNetworkDataSource>(ServiceLocator::require<MoyaProviderFactory>()->makePlainProvider(),
                                                              ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<UserLocationDataSourceProtocol>([&env] {
        return std::make_shared<UserLocationDataSource>(ServiceLocator::require<PositionSettingProtocol>(), deviceSource(),
                                                        env.mainQueue);
    });
    ServiceLocator::registerTransient<PointOfSaleTrackingRepositoryProtocol>([] {
        return std::make_shared<PointOfSaleTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>(),
                                                               ServiceLocator::require<BatchTrackingDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<PointOfSaleTrackingUseCaseProtocol>([] {
        return std::make_shared<PointOfSaleTrackingUseCase>(ServiceLocator::require<PointOfSaleTrackingRepositoryProtocol>());
    });
}

}  // namespace quorva
