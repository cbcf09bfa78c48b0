#include "app/DependencyInjection/DematDependenciesModule.h"

#include "app/DependencyInjection/LiveNotificationsOptins.h"
#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "designsystem/core/DateFormatter.h"
#include "platform/notifications/NotificationCalendar.h"
#include "platform/storage/KeyValueStore.h"

namespace quorva {

namespace {

template <class T>
std::shared_ptr<T> require() {
    return ServiceLocator::require<T>();
}

// The point-of-sale slips of both carts: stored, reminded, coded and tracked.
std::shared_ptr<CartBetSlipRepository> cartBetSlipRepository() {
    return std::make_shared<CartBetSlipRepository>(CartBetSlipRepository::Dependencies{
        require<MyQRCodesRepositoryProtocol>(), require<ConfigurationUseCaseProtocol>(), require<CartGainUseCase>(),
        require<BetSlipNotificationUseCaseProtocol>(), require<CartTrackingRepositoryProtocol>()});
}

MyQRCodesUseCase::Dependencies codesDependencies(const AppEnvironment& env) {
    MyQRCodesUseCase::Dependencies dependencies;
    dependencies.myQRCodesRepository = require<MyQRCodesRepositoryProtocol>();
    dependencies.cartGainUseCase = require<CartGainUseCase>();
    dependencies.cartRepository = require<CartRepositoryProtocol>();
    dependencies.configurationUseCase = require<ConfigurationUseCaseProtocol>();
    dependencies.serverDateRepository = require<ServerDateRepositoryProtocol>();
    dependencies.tombraSportsOfferDataSource = std::make_shared<TombraSportsOfferDataSource>(*env.databases);
    dependencies.boostedOddsCartRepository = require<BoostedOddsCartRepositoryProtocol>();
    return dependencies;
}

// The expiry reminders of the codes.
void registerReminders(const AppEnvironment& env) {
    // The expiry reminders: the pending notifications live in the data folder, in the player's zone.
    ServiceLocator::registerSingleton<platform::LocalNotificationCenter>([&env] {
        const auto zone = platform::TimeZone::load(ZNTDesignSystem::DateFormatter::systemTimeZoneId());
        auto calendar = std::make_shared<platform::NotificationCalendar>(
            zone ? zone.value() : platform::TimeZone::load("UTC").value());
        return std::make_shared<platform::LocalNotificationCenter>(
            env.dataRoot / "LocalNotifications.json", env.clock,
            [calendar](const platform::NotificationTriggerComponents& minute) { return calendar->date(minute); });
    });
    ServiceLocator::registerTransient<UserNotificationDataSourceProtocol>([] {
        return std::make_shared<UserNotificationDataSource>(ServiceLocator::require<platform::LocalNotificationCenter>());
    });
    ServiceLocator::registerSingleton<BetSlipNotificationRepositoryProtocol>([] {
        return std::make_shared<BetSlipNotificationRepository>(ServiceLocator::require<UserNotificationDataSourceProtocol>(),
                                                               ZNTDesignSystem::DateFormatter::systemTimeZoneId(),
                                                               ServiceLocator::require<UserDefaultsDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<BetSlipNotificationUseCaseProtocol>([] {
        return std::make_shared<BetSlipNotificationUseCase>(ServiceLocator::require<BetSlipNotificationRepositoryProtocol>(),
                                                            ServiceLocator::require<MyQRCodesRepositoryProtocol>(),
                                                            ServiceLocator::require<ServerDateRepositoryProtocol>());
    });
}

// The cart services and the codes the carts turn into.
void registerCodes(const AppEnvironment& env) {
    // One remote cart client, whose queue sends one code request at a time.
    ServiceLocator::registerSingleton<ServiceCartRemoteDataSourceProtocol>([&env] {
        auto mapping = std::make_shared<const BetSlipDataMatrixMapping>(
            [vendor = env.identifierForVendor] { return DataMatrixDevice{false, vendor}; });
        return std::make_shared<ServiceCartRemoteDataSource>(require<ConfigurationUseCaseProtocol>(),
                                                             require<MoyaProviderFactory>(), env.mainQueue, mapping);
    });
    ServiceLocator::registerSingleton<MyQRCodesRepositoryProtocol>([] {
        return std::make_shared<MyQRCodesRepository>(
            std::make_shared<MyQRCodesDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()),
            require<ServiceCartRemoteDataSourceProtocol>(),
            [privacy = require<PrivacyUseCaseProtocol>()] { return privacy->getOptins(); });
    });
    ServiceLocator::registerTransient<CartGainUseCase>([] {
        return std::make_shared<CartGainUseCase>(require<CombiBoostGridUseCaseProtocol>(),
                                                 require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<CartErrorUseCase>([] {
        return std::make_shared<CartErrorUseCase>(require<ConfigurationUseCaseProtocol>(),
                                                  require<ServerDateRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<CartTrackingRepositoryProtocol>([] {
        return std::make_shared<CartTrackingRepository>(require<AnalyticsDataSourceProtocol>(),
                                                        require<BatchTrackingDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<CartBetSlipRepositoryProtocol>([] { return cartBetSlipRepository(); });
    ServiceLocator::registerTransient<BoostedOddsCartUseCaseProtocol>([] {
        return std::make_shared<BoostedOddsCartUseCase>(BoostedOddsCartUseCase::Dependencies{
            require<BoostedOddsCartRepositoryProtocol>(), require<CartGainUseCase>(), require<CartErrorUseCase>(),
            cartBetSlipRepository(), require<ServerDateRepositoryProtocol>()});
    });
    ServiceLocator::registerTransient<MyQRCodesUseCaseProtocol>(
        [&env] { return std::make_shared<MyQRCodesUseCase>(codesDependencies(env)); });
}

// The cart the screens and the lists share, and the code details.
void registerCart(const AppEnvironment& env) {
    ServiceLocator::registerTransient<CartUseCase>([&env] {
        return std::make_shared<CartUseCase>(CartUseCase::Dependencies{
            require<CartRepositoryProtocol>(), std::make_shared<CartTypeUseCase>(), require<CartGainUseCase>(),
            require<CartErrorUseCase>(), cartBetSlipRepository(), require<ConfigurationUseCaseProtocol>(),
            std::make_shared<CombiBoostIncentiveUseCase>(require<CombiBoostRepositoryProtocol>(),
                                                         require<ConfigurationUseCaseProtocol>()),
            require<ServerDateRepositoryProtocol>(), env.mainQueue});
    });
    ServiceLocator::registerTransient<CartStoreUseCase>(
        [] { return std::make_shared<CartStoreUseCase>(require<CartRepositoryProtocol>(), require<CartUseCase>()); });
    ServiceLocator::registerTransient<CartTrackingUseCase>(
        [] { return std::make_shared<CartTrackingUseCase>(require<CartTrackingRepositoryProtocol>(), nullptr); });
    ServiceLocator::registerTransient<MyQRCodesDetailUseCaseProtocol>([&env] {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        return std::make_shared<MyQRCodesDetailUseCase>(
            codesDependencies(env),
            MyQRCodesDetailUseCase::DetailDependencies{
                std::make_shared<ValidatedBetSlipRealmDataSource>(deleteHelper),
                std::make_shared<NewBetIndicatorDataSource>(require<UserDefaultsDataSourceProtocol>()),
                &LiveNotificationsOptins::addOptinEvents, env.clock});
    });
}

}  // namespace

void DematDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<CartDataSourceProtocol>(
        [] { return std::make_shared<CartDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    // One cart in memory for the whole app, so every screen sees the same bets.
    ServiceLocator::registerSingleton<CartRepositoryProtocol>([&env] {
        return std::make_shared<CartRepository>(ServiceLocator::require<CartDataSourceProtocol>(),
                                                std::make_shared<SqliteOfferDBDataSource>(*env.databases),
                                                std::make_shared<BoostedOddsCartDbDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<BoostedOddsCartRealmDataSourceProtocol>(
        [] { return std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    ServiceLocator::registerSingleton<BoostedOddsCartRepositoryProtocol>([&env] {
        return std::make_shared<BoostedOddsCartRepository>(ServiceLocator::require<BoostedOddsCartRealmDataSourceProtocol>(),
                                                           std::make_shared<BoostedOddsCartDbDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<UpdateCartUseCaseProtocol>([] {
        return std::make_shared<UpdateCartUseCase>(ServiceLocator::require<CartRepositoryProtocol>(),
                                                   ServiceLocator::require<BoostedOddsCartRepositoryProtocol>());
    });
    registerReminders(env);
    registerCodes(env);
    registerCart(env);
}

}  // namespace quorva
