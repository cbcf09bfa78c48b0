#include "app/DependencyInjection/ScanDependenciesModule.h"

#include "app/DependencyInjection/LiveNotificationsOptins.h"
#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Api/UserAgentDataSourceProtocol.h"
#include "app/Data/Source/Security/SecurityKeyDataSourceProtocol.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Deruv/BetShareFeature/Data/BetShareTrackingRepository.h"
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCase.h"
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareUseCase.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"
#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "designsystem/core/DateFormatter.h"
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
#include "app/Data/Source/Livescore/LivescoreDatabaseClient.h"
#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"
#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsResultRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/CleanValidatedBetSlipUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/UpdateMyBetsUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepositoryProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "platform/realtimedb/RealtimeDatabaseClient.h"

#include <chrono>

namespace quorva {

namespace {

template <class T>
std::shared_ptr<T> require() {
    return ServiceLocator::require<T>();
}

std::shared_ptr<ValidatedBetSlipRealmDataSource> validatedBetSlipRealmDataSource() {
    return std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>());
}

// The pool-game grids of the offer, as the my-bets list joins them with its slips.
class TombraSportsGrids final : public MyBetsTombraSportsGridRepositoryProtocol {
public:
    explicit TombraSportsGrids(std::shared_ptr<TombraSportsRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) override {
        return m_repository->getGrid(numtirInterne);
    }

private:
    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
};

std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsGrids() {
    return std::make_shared<TombraSportsGrids>(require<TombraSportsRepositoryProtocol>());
}

}  // namespace

void ScanDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerSingleton<ValidatedBetSlipRepositoryProtocol>([] {
        return std::make_shared<ValidatedBetSlipRepository>(validatedBetSlipRealmDataSource(),
                                                            &TombraSportsValidatedBetSlipDomainMapping::mapToData);
    });
    ServiceLocator::registerSingleton<MyBetsResultRepositoryProtocol>([&env] {
        return std::make_shared<MyBetsResultRepository>(std::make_shared<MyBetsResultSqliteDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<UpdateMyBetsUseCaseProtocol>([] {
        return std::make_shared<UpdateMyBetsUseCase>(require<MyBetsResultRepositoryProtocol>(),
                                                     require<ValidatedBetSlipRepositoryProtocol>(), tombraSportsGrids(),
                                                     require<ServerDateRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<CleanValidatedBetSlipUseCaseProtocol>([] {
        return std::make_shared<CleanValidatedBetSlipUseCase>(require<ValidatedBetSlipRepositoryProtocol>(),
                                                              require<ConfigurationUseCaseProtocol>(),
                                                              require<ServerDateRepositoryProtocol>(), &LiveNotificationsOptins::removeOptinEvents);
    });
    ServiceLocator::registerTransient<NewBetIndicatorRepositoryProtocol>([] {
        return std::make_shared<NewBetIndicatorRepository>(
            std::make_shared<NewBetIndicatorDataSource>(require<UserDefaultsDataSourceProtocol>()));
    });
    // One live-score stream for the whole app. A score shown a fifth of a second late is not
    // seen; a stream changing faster than that costs the main queue no more.
    ServiceLocator::registerSingleton<LivescoreRepositoryProtocol>([&env] {
        auto client = std::make_shared<LivescoreDatabaseClient>(
            [transport = env.transport, queue = env.mainQueue, configuration = require<ConfigurationUseCaseProtocol>()] {
                platform::RealtimeDatabaseLimits limits;
                limits.minDeliveryInterval = std::chrono::milliseconds(200);
                return std::make_shared<platform::RealtimeDatabaseClient>(
                    transport, queue, configuration->livescoreDatabaseUrl().absoluteString(), limits);
            });
        return std::make_shared<LivescoreRepository>(std::make_shared<LivescoreFirebaseDataSource>(client));
    });
    ServiceLocator::registerTransient<MyBetsUseCaseProtocol>([] {
        MyBetsUseCase::Dependencies dependencies;
        dependencies.validatedBetSlipRepository = require<ValidatedBetSlipRepositoryProtocol>();
        dependencies.newBetIndicatorRepository = require<NewBetIndicatorRepositoryProtocol>();
        dependencies.tombraSportsRepository = tombraSportsGrids();
        dependencies.livescoreRepository = require<LivescoreRepositoryProtocol>();
        dependencies.isLivescoreOddsBettingEnabled = [remote = require<FirebaseRemoteConfigRepositoryProtocol>()] {
            return remote->boolean("livescore_isOddsBettingEnabled");
        };
        dependencies.removeOptinEvents = &LiveNotificationsOptins::removeOptinEvents;
        dependencies.serverDateRepository = require<ServerDateRepositoryProtocol>();
        dependencies.joinGrid = &TombraSportsValidatedBetSlipDomainMapping::map;
        return MyBetsUseCase::make(std::move(dependencies));
    });

    // The ticket scan. The camera permission is kept by the app; its question is put in place
    // by the screens.
    ServiceLocator::registerSingleton<CameraAuthorizationUseCaseProtocol>(
        [] { return std::make_shared<CameraAuthorizationRepository>(require<UserDefaultsDataSourceProtocol>(), nullptr); });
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
    ServiceLocator::registerSingleton<WagerRepositoryProtocol>([] {
        return std::make_shared<WagerRepository>(require<WagerRemoteDataSourceProtocol>(), require<ServerDateRepositoryProtocol>(),
                                                 require<UserAgentDataSourceProtocol>(), require<SecurityKeyDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<ScanUseCaseProtocol>([] { return std::make_shared<ScanUseCase>(require<WagerRepositoryProtocol>()); });
    ServiceLocator::registerTransient<ScanPresenter>([&env] {
        return std::make_shared<ScanPresenter>(require<ScanUseCaseProtocol>(), env.mainQueue, require<ScanTrackingUseCaseProtocol>());
    });
    // The share check, for my bets and the share screens.
    ServiceLocator::registerTransient<BetShareUseCaseProtocol>([] {
        return std::make_shared<BetShareUseCase>(require<ValidatedBetSlipRepositoryProtocol>(),
                                                 require<ServiceCartRemoteDataSourceProtocol>(),
                                                 require<ConfigurationUseCaseProtocol>(), tombraSportsGrids(),
                                                 &TombraSportsValidatedBetSlipDomainMapping::map);
    });
    ServiceLocator::registerTransient<BetShareTrackingUseCaseProtocol>([] {
        return std::make_shared<BetShareTrackingUseCase>(std::make_shared<BetShareTrackingRepository>(
            require<AnalyticsDataSourceProtocol>(), require<BatchTrackingDataSourceProtocol>()));
    });
    ServiceLocator::registerTransient<BetSharePresenter>([] {
        return std::make_shared<BetSharePresenter>(require<BetShareUseCaseProtocol>(), require<BetShareTrackingUseCaseProtocol>(),
                                                   ZNTDesignSystem::DateFormatter::systemTimeZoneId());
    });
    ServiceLocator::registerTransient<TombraSportsBetSharePresenter>([&env] {
        // Server-corrected now, for the matches' hours.
        auto clock = [time = require<ServerCorrectedTimeProtocol>(), deviceClock = env.clock] {
            const auto delta = time->knownTimeDelta().value_or(platform::Duration::zero());
            return TombraSportsBetSharePresenter::Clock{deviceClock->date() + std::chrono::duration_cast<platform::Date::duration>(delta),
                                                        ZNTDesignSystem::DateFormatter::systemTimeZoneId()};
        };
        return std::make_shared<TombraSportsBetSharePresenter>(require<BetShareUseCaseProtocol>(),
                                                               require<BetShareTrackingUseCaseProtocol>(), std::move(clock));
    });
}

}  // namespace quorva
