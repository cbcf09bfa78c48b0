#include "app/DependencyInjection/DematDependenciesModule.h"

#include "app/DependencyInjection/LiveNotificationsOptins.h"
#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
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
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/DematFeature/Domain/DematUseCase.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematPresenter.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Data/FloatingButtonTrackingRepository.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCase.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesTrackingRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"
#include "app/Utils/Brightness/BrightnessSystemServiceProtocol.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "designsystem/core/DateFormatter.h"
#include "platform/notifications/LocalNotificationCenter.h"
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
        // The desktop asks no permission: reminders the player turned off are the refusal.
        return std::make_shared<UserNotificationDataSource>(
            ServiceLocator::require<platform::LocalNotificationCenter>(),
            BetSlipNotificationRepository::turnedOffByPlayer(ServiceLocator::require<UserDefaultsDataSourceProtocol>()));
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
    ServiceLocator::registerSingleton<ServiceCartRepositoryProtocol>(
        [] { return std::make_shared<ServiceCartRepository>(require<ServiceCartRemoteDataSourceProtocol>()); });
    ServiceLocator::registerTransient<MyQRCodesDataSourceProtocol>(
        [] { return std::make_shared<MyQRCodesDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    ServiceLocator::registerTransient<MyQRCodesTrackingRepositoryProtocol>([] {
        return std::make_shared<MyQRCodesTrackingRepository>(
            require<AnalyticsDataSourceProtocol>(), require<BatchTrackingDataSourceProtocol>(), require<AdjustServiceProtocol>());
    });
    ServiceLocator::registerTransient<MyQRCodesTrackingUseCaseProtocol>(
        [] { return std::make_shared<MyQRCodesTrackingUseCase>(require<MyQRCodesTrackingRepositoryProtocol>()); });
    ServiceLocator::registerSingleton<MyQRCodesRepositoryProtocol>([] {
        return std::make_shared<MyQRCodesRepository>(
            require<MyQRCodesDataSourceProtocol>(), require<ServiceCartRemoteDataSourceProtocol>(),
            [privacy = require<PrivacyUseCaseProtocol>()] { return privacy->getOptins(); });
    });
    ServiceLocator::registerTransient<CartGainUseCase>([] {
        return std::make_shared<CartGainUseCase>(require<CombiBoostGridUseCaseProtocol>(),
                                                 require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<CartTypeUseCaseProtocol>([] { return std::make_shared<CartTypeUseCase>(); });
    ServiceLocator::registerTransient<CartErrorUseCaseProtocol>([] {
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
            require<BoostedOddsCartRepositoryProtocol>(), require<CartGainUseCase>(), require<CartErrorUseCaseProtocol>(),
            cartBetSlipRepository(), require<ServerDateRepositoryProtocol>()});
    });
    ServiceLocator::registerTransient<MyQRCodesUseCaseProtocol>(
        [&env] { return std::make_shared<MyQRCodesUseCase>(codesDependencies(env)); });
}

// The cart the screens and the lists share, and the code details.
void registerCart(const AppEnvironment& env) {
    ServiceLocator::registerTransient<CartUseCaseProtocol>([&env] {
        return std::make_shared<CartUseCase>(CartUseCase::Dependencies{
            require<CartRepositoryProtocol>(), require<CartTypeUseCaseProtocol>(), require<CartGainUseCase>(),
            require<CartErrorUseCaseProtocol>(), cartBetSlipRepository(), require<ConfigurationUseCaseProtocol>(),
            std::make_shared<CombiBoostIncentiveUseCase>(require<CombiBoostRepositoryProtocol>(),
                                                         require<ConfigurationUseCaseProtocol>()),
            require<ServerDateRepositoryProtocol>(), env.mainQueue});
    });
    ServiceLocator::registerTransient<CartStoreUseCase>(
        [] { return std::make_shared<CartStoreUseCase>(require<CartRepositoryProtocol>(), require<CartUseCaseProtocol>()); });
    ServiceLocator::registerTransient<CartTrackingUseCaseProtocol>([] {
        return std::make_shared<CartTrackingUseCase>(require<CartTrackingRepositoryProtocol>(),
                                                     require<OddsBettingOfferTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<MyQRCodesDetailUseCaseProtocol>([&env] {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        return std::make_shared<MyQRCodesDetailUseCase>(
            codesDependencies(env),
            MyQRCodesDetailUseCase::DetailDependencies{
                std::make_shared<ValidatedBetSlipRealmDataSource>(deleteHelper),
                require<NewBetIndicatorDataSourceProtocol>(), &LiveNotificationsOptins::addOptinEvents, env.clock});
    });
}

// The new-bet flag behind the bet-slip area's badge.
void registerNewBetIndicator() {
    ServiceLocator::registerTransient<NewBetIndicatorDataSourceProtocol>(
        [] { return std::make_shared<NewBetIndicatorDataSource>(require<UserDefaultsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<NewBetIndicatorRepositoryProtocol>(
        [] { return std::make_shared<NewBetIndicatorRepository>(require<NewBetIndicatorDataSourceProtocol>()); });
    ServiceLocator::registerTransient<DematUseCaseProtocol>(
        [] { return std::make_shared<DematUseCase>(require<NewBetIndicatorRepositoryProtocol>()); });
}

// The area's screens: a new presenter for each, over the shared repositories.
// My bets: its tracking, the live-notification choice of its banner and its presenter.
void registerMyBets(const AppEnvironment& env) {
    // The repository shares the use case's protocol, so it is built here rather than registered:
    // under the same key the use case would resolve itself.
    ServiceLocator::registerTransient<MyBetsTrackingUseCaseProtocol>([] {
        return std::make_shared<MyBetsTrackingUseCase>(
            std::make_shared<MyBetsTrackingRepository>(require<AnalyticsDataSourceProtocol>()));
    });
    ServiceLocator::registerTransient<MyBetsPresenter>([&env] {
        return std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
            require<MyBetsUseCaseProtocol>(), require<MyBetsTrackingUseCaseProtocol>(), require<AppRatingRepositoryProtocol>(),
            require<BetShareUseCaseProtocol>(), env.mainQueue, require<LiveNotificationsSettingsUseCaseProtocol>(),
            require<LiveNotificationsTrackingUseCaseProtocol>(), env.clock, {}});
    });
}

void registerPresenters(const AppEnvironment& env) {
    ServiceLocator::registerTransient<DematPresenter>(
        [] { return std::make_shared<DematPresenter>(require<DematUseCaseProtocol>()); });
    ServiceLocator::registerTransient<CartPresenter>([] {
        return std::make_shared<CartPresenter>(CartPresenter::Dependencies{
            require<CartUseCaseProtocol>(), require<CartStoreUseCase>(), require<CartTrackingUseCaseProtocol>(),
            require<BoostedOddsCartUseCaseProtocol>(), {}});
    });
    ServiceLocator::registerTransient<MyQRCodesPresenter>([&env] {
        return std::make_shared<MyQRCodesPresenter>(MyQRCodesPresenter::Dependencies{
            require<MyQRCodesUseCaseProtocol>(), require<BetSlipNotificationUseCaseProtocol>(),
            require<MyQRCodesTrackingUseCaseProtocol>(), env.mainQueue, {}});
    });
    ServiceLocator::registerTransient<MyQRCodesDetailsPresenter>([&env] {
        return std::make_shared<MyQRCodesDetailsPresenter>(MyQRCodesDetailsPresenter::Dependencies{
            require<MyQRCodesUseCaseProtocol>(), require<MyQRCodesDetailUseCaseProtocol>(),
            require<MyQRCodesTrackingUseCaseProtocol>(), require<BrightnessSystemServiceProtocol>(), env.mainQueue,
            [configuration = require<ConfigurationUseCaseProtocol>()]() -> std::optional<std::string> {
                auto message = configuration->dematMessageResponsibleGambling();
                if (message.empty()) return std::nullopt;
                return message;
            }});
    });
}

// The floating cart button over the tabs.
void registerFloatingButton() {
    ServiceLocator::registerTransient<FloatingButtonUseCaseProtocol>([] {
        return std::make_shared<FloatingButtonUseCase>(FloatingButtonUseCase::Dependencies{
            require<CartRepositoryProtocol>(), require<BoostedOddsCartRepositoryProtocol>(), require<CartUseCaseProtocol>(),
            require<BoostedOddsCartUseCaseProtocol>()});
    });
    ServiceLocator::registerTransient<FloatingButtonTrackingRepositoryProtocol>(
        [] { return std::make_shared<FloatingButtonTrackingRepository>(require<AnalyticsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<FloatingButtonTrackingUseCaseProtocol>(
        [] { return std::make_shared<FloatingButtonTrackingUseCase>(require<FloatingButtonTrackingRepositoryProtocol>()); });
    ServiceLocator::registerTransient<FloatingButtonPresenter>([] {
        return std::make_shared<FloatingButtonPresenter>(require<FloatingButtonUseCaseProtocol>(),
                                                         require<FloatingButtonTrackingUseCaseProtocol>());
    });
}

}  // namespace

void DematDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<CartDataSourceProtocol>(
        [] { return std::make_shared<CartDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    // One cart in memory for the whole app, so every screen sees the same bets.
    // Both read the one offer database of the environment.
    ServiceLocator::registerTransient<OfferDBDataSource>(
        [&env] { return std::make_shared<SqliteOfferDBDataSource>(*env.databases); });
    ServiceLocator::registerTransient<BoostedOddsCartDbDataSourceProtocol>(
        [&env] { return std::make_shared<BoostedOddsCartDbDataSource>(*env.databases); });
    ServiceLocator::registerSingleton<CartRepositoryProtocol>([] {
        return std::make_shared<CartRepository>(require<CartDataSourceProtocol>(), require<OfferDBDataSource>(),
                                                require<BoostedOddsCartDbDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<BoostedOddsCartRealmDataSourceProtocol>(
        [] { return std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    ServiceLocator::registerSingleton<BoostedOddsCartRepositoryProtocol>([] {
        return std::make_shared<BoostedOddsCartRepository>(require<BoostedOddsCartRealmDataSourceProtocol>(),
                                                           require<BoostedOddsCartDbDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<UpdateCartUseCaseProtocol>([] {
        return std::make_shared<UpdateCartUseCase>(ServiceLocator::require<CartRepositoryProtocol>(),
                                                   ServiceLocator::require<BoostedOddsCartRepositoryProtocol>());
    });
    registerReminders(env);
    registerCodes(env);
    registerCart(env);
    registerNewBetIndicator();
    registerPresenters(env);
    registerMyBets(env);
    registerFloatingButton();
}

}  // namespace quorva
