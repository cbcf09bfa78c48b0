#include "app/DependencyInjection/DematDependenciesModule.h"

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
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
#include "platform/storage/PlatformPaths.h"

namespace quorva {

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
    // The expiry reminders: the pending notifications live in the data folder, in the player's zone.
    ServiceLocator::registerSingleton<platform::LocalNotificationCenter>([&env] {
        // The data folder holds the preferences folder.
        const auto dataFolder = env.standardDefaults ? env.standardDefaults->filePath().parent_path().parent_path()
                                                     : platform::PlatformPaths().dataRoot();
        const auto zone = platform::TimeZone::load(ZNTDesignSystem::DateFormatter::systemTimeZoneId());
        auto calendar = std::make_shared<platform::NotificationCalendar>(
            zone ? zone.value() : platform::TimeZone::load("UTC").value());
        return std::make_shared<platform::LocalNotificationCenter>(
            dataFolder / "LocalNotifications.json", env.clock,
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
        // The code store may not be registered in every build of the app: then no stored code
        // is scheduled when the switch comes back on.
        return std::make_shared<BetSlipNotificationUseCase>(ServiceLocator::require<BetSlipNotificationRepositoryProtocol>(),
                                                            ServiceLocator::resolve<MyQRCodesRepositoryProtocol>(),
                                                            ServiceLocator::require<ServerDateRepositoryProtocol>());
    });
}

}  // namespace quorva
