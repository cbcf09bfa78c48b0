/*
 * Registers the bet-slip area: the carts, the point-of-sale codes, the player's bets, the floating
 * button and bet sharing. Presenters and use cases are mostly transient and are put together
 * afresh, while the carts, the stored codes, the validated slips and the live scores sit in
 * singleton repositories, so separate screens work on the same data. Requests for codes pass
 * through one remote client, and cart writes pass through one background writer that the delegate
 * flushes at the end. Nothing is resolved during registration, so the groups can refer to each
 * other's types freely.
 */
#include "app/DependencyInjection/DematDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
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
#include "platform/concurrency/SerialQueue.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Data/FloatingButtonTrackingRepository.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCase.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCaseProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesTrackingRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"
#include "app/Utils/Brightness/BrightnessSystemServiceProtocol.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "designsystem/core/DateFormatter.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/notifications/NotificationCalendar.h"
#include "app/Data/Source/Livescore/LivescoreDatabaseClient.h"
#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"
#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "app/Feature/Deruv/BetShareFeature/Data/BetShareTrackingRepository.h"
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCase.h"
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareUseCase.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsResultRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/CleanValidatedBetSlipUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/UpdateMyBetsUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "platform/realtimedb/RealtimeDatabaseClient.h"

#include <chrono>

namespace quorva {

// Returns the one writer of the process, made on the first call. C++ runs the initialisation of a
// local static once even when threads race for it, so the cart repository and the delegate's final
// flush are sure to share a writer. A second writer would break both the order of the writes and
// the meaning of the flush.
std::shared_ptr<platform::OrderedWriter> cartStoreWriter() {
    // A tap on an outcome does not wait for the disk. Never destroyed: the app flushes it as it
    // ends, while its main queue still runs the answers.
    static const auto* writer = new std::shared_ptr<platform::OrderedWriter>(
        std::make_shared<platform::OrderedWriter>(std::make_shared<platform::SerialQueue>("cart-writer")));
    // The caller gets a further owner of the same writer, not a copy of it, and dropping that
    // owner does not end the writer.
    return *writer;
}

namespace {

// The point-of-sale slips of both carts: stored, reminded, coded and tracked.
std::shared_ptr<CartBetSlipRepository> cartBetSlipRepository() {
    // Each call builds a new object, which is harmless because the stored slips live in the
    // singleton codes repository. The cart tracking repository needs the analytics and batch
    // vendors, so whatever calls this, including both cart use cases, can be resolved only after
    // the tracking vendors are set up.
    return std::make_shared<CartBetSlipRepository>(CartBetSlipRepository::Dependencies{
        require<MyQRCodesRepositoryProtocol>(), require<ConfigurationUseCaseProtocol>(), require<CartGainUseCaseProtocol>(),
        require<BetSlipNotificationUseCaseProtocol>(), require<CartTrackingRepositoryProtocol>()});
}

// Gathers the parts that the codes list and the code detail have in common. Both use cases start
// from this function, so a dependency added here reaches the two of them and they cannot drift
// apart.
MyQRCodesUseCase::Dependencies codesDependencies() {
    MyQRCodesUseCase::Dependencies dependencies;
    dependencies.myQRCodesRepository = require<MyQRCodesRepositoryProtocol>();
    dependencies.cartGainUseCase = require<CartGainUseCaseProtocol>();
    // Both cart repositories are singletons, so what the codes use case does to a cart is seen by
    // the open cart screens.
    dependencies.cartRepository = require<CartRepositoryProtocol>();
    dependencies.boostedOddsCartRepository = require<BoostedOddsCartRepositoryProtocol>();
    // A deleted slip takes its expiry reminder with it.
    dependencies.removeNotification = [notifications = require<BetSlipNotificationUseCaseProtocol>()](
                                          const BaseBetSlipDataModel& slip) { notifications->removeExpiryNotification(slip); };
    dependencies.tombraSportsRepository = require<TombraSportsRepositoryProtocol>();
    dependencies.configurationUseCase = require<ConfigurationUseCaseProtocol>();
    dependencies.serverDateRepository = require<ServerDateRepositoryProtocol>();
    return dependencies;
}

// The live-score follow-ups of the slips kept in my bets, through the push vendor of the
// moment (none before the consent, then nothing is kept).
std::function<void(const std::vector<std::string>&)> removeOptinEvents() {
    // The use case is resolved when the closure is made, not when it is called, and the closure
    // then keeps it alive. Its caller can hold the function without knowing the live-notification
    // types.
    return [events = require<LiveNotificationsEventsUseCaseProtocol>()](const std::vector<std::string>& ids) {
        events->removeOptinEvents(ids);
    };
}

// The pool-game grids of the offer, as the my-bets list joins them with its slips.
class TombraSportsGrids final : public MyBetsTombraSportsGridRepositoryProtocol {
public:
    // Takes shared ownership of the wide pool-game repository and exposes only the grid lookup,
    // which is the one operation the my-bets classes ask for.
    explicit TombraSportsGrids(std::shared_ptr<TombraSportsRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}
    // The answer is passed through unchanged, so an unknown grid reaches the caller as an empty
    // optional and not as an error.
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) override {
        return m_repository->getGrid(numtirInterne);
    }

private:
    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
};

// Makes a new adapter at each call. It holds nothing but the repository pointer, so several
// adapters side by side behave alike.
std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsGrids() {
    return std::make_shared<TombraSportsGrids>(require<TombraSportsRepositoryProtocol>());
}

// The bet-slip area, its carts and the remote cart service.
void registerCarts(const AppEnvironment& env) {
    // The parameter env refers to the environment itself, so the lambdas below that capture it by
    // reference remain valid after this function returns. Capturing a local variable in that way
    // would leave them dangling.
    ServiceLocator::registerTransient<DematUseCaseProtocol>(
        [] { return std::make_shared<DematUseCase>(require<NewBetIndicatorRepositoryProtocol>()); });
    ServiceLocator::registerTransient<DematPresenter>(
        [] { return std::make_shared<DematPresenter>(require<DematUseCaseProtocol>()); });
    // Works on the two singleton cart repositories, so an update of the offer reaches the carts
    // that the screens already show.
    ServiceLocator::registerTransient<UpdateCartUseCaseProtocol>([] {
        return std::make_shared<UpdateCartUseCase>(require<CartRepositoryProtocol>(),
                                                   require<BoostedOddsCartRepositoryProtocol>());
    });
    // This repository and the codes repository further down both go through the singleton remote
    // client, so their code requests share one queue.
    ServiceLocator::registerSingleton<ServiceCartRepositoryProtocol>(
        [] { return std::make_shared<ServiceCartRepository>(require<ServiceCartRemoteDataSourceProtocol>()); });
    // One remote cart client, whose queue sends one code request at a time.
    ServiceLocator::registerSingleton<ServiceCartRemoteDataSourceProtocol>([&env] {
        // The mapping is immutable and shared. The vendor identifier is copied when the client is
        // built, while the device description is made anew from it whenever the mapping asks.
        auto mapping = std::make_shared<const BetSlipDataMatrixMapping>(
            [vendor = env.identifierForVendor] { return DataMatrixDevice{false, vendor}; });
        return std::make_shared<ServiceCartRemoteDataSource>(require<ConfigurationUseCaseProtocol>(),
                                                             require<MoyaProviderFactory>(), env.mainQueue, mapping);
    });
    ServiceLocator::registerTransient<CartPresenter>([] {
        // The presenter ends up with two CartUseCase objects, one required here and one inside
        // CartStoreUseCase. They agree because both work on the same singleton cart repositories;
        // state kept in the use case itself would not be shared between them.
        return std::make_shared<CartPresenter>(CartPresenter::Dependencies{
            require<CartUseCaseProtocol>(), require<CartStoreUseCase>(), require<CartTrackingUseCaseProtocol>(),
            require<BoostedOddsCartUseCaseProtocol>(), {}});
    });
    // Brings together the rules for type, gain and errors with both carts. It reaches the tracking
    // vendors through cartBetSlipRepository(), so it cannot be resolved before they exist, and the
    // same holds for the cart presenter and the floating button, which require it.
    ServiceLocator::registerTransient<CartUseCaseProtocol>([&env] {
        return std::make_shared<CartUseCase>(CartUseCase::Dependencies{
            require<CartRepositoryProtocol>(), require<BoostedOddsCartRepositoryProtocol>(), require<CartTypeUseCaseProtocol>(),
            require<CartGainUseCaseProtocol>(), require<CartErrorUseCaseProtocol>(), cartBetSlipRepository(),
            require<ConfigurationUseCaseProtocol>(),
            require<CombiBoostIncentiveUseCaseProtocol>(), require<ServerDateRepositoryProtocol>(), env.mainQueue});
    });
    // The cart screen's stored cart, kept apart from the computing use case.
    ServiceLocator::registerTransient<CartStoreUseCase>(
        [] { return std::make_shared<CartStoreUseCase>(require<CartRepositoryProtocol>(), require<CartUseCaseProtocol>()); });
    // Gives other modules the same composition that the two cart use cases call directly, so the
    // parts of the slip repository are listed in one place.
    ServiceLocator::registerTransient<CartBetSlipRepositoryProtocol>([] { return cartBetSlipRepository(); });
    // The boosted-odds cart shares its gain, error and slip parts with the ordinary cart, so a
    // change to one of those factories affects both carts.
    ServiceLocator::registerTransient<BoostedOddsCartUseCaseProtocol>([] {
        return std::make_shared<BoostedOddsCartUseCase>(BoostedOddsCartUseCase::Dependencies{
            require<BoostedOddsCartRepositoryProtocol>(), require<CartGainUseCaseProtocol>(),
            require<CartErrorUseCaseProtocol>(), cartBetSlipRepository(), require<ServerDateRepositoryProtocol>()});
    });
    // The gain is worked out in one class for the carts, the slips and the codes list. It takes
    // the combi-boost grid and the configuration from the locator, so those users calculate with
    // the same inputs.
    ServiceLocator::registerTransient<CartGainUseCaseProtocol>([] {
        return std::make_shared<CartGainUseCase>(require<CombiBoostGridUseCaseProtocol>(),
                                                 require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<CartTypeUseCaseProtocol>([] { return std::make_shared<CartTypeUseCase>(); });
    // The server date goes in beside the configuration so that time checks need not rest on the
    // device clock, which the player can change.
    ServiceLocator::registerTransient<CartErrorUseCaseProtocol>([] {
        return std::make_shared<CartErrorUseCase>(require<ConfigurationUseCaseProtocol>(),
                                                  require<ServerDateRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<CartTrackingUseCaseProtocol>([] {
        return std::make_shared<CartTrackingUseCase>(require<CartTrackingRepositoryProtocol>(),
                                                     require<OddsBettingOfferTrackingUseCaseProtocol>());
    });
    // A singleton, as the ordinary cart repository is. The data sources it holds are resolved
    // once, with the repository, and stay with it for the rest of the run.
    ServiceLocator::registerSingleton<BoostedOddsCartRepositoryProtocol>([] {
        return std::make_shared<BoostedOddsCartRepository>(require<BoostedOddsCartRealmDataSourceProtocol>(),
                                                           require<BoostedOddsCartDbDataSourceProtocol>());
    });
    // One cart in memory for the whole app, so every screen sees the same bets.
    ServiceLocator::registerSingleton<CartRepositoryProtocol>([mainQueue = env.mainQueue] {
        // The main queue was copied at registration, so the environment must already hold it by
        // then. The writer has to come from cartStoreWriter(), because the delegate flushes that
        // one at the end and would miss writes sent through another.
        return std::make_shared<CartRepository>(require<CartDataSourceProtocol>(), require<OfferDBDataSource>(),
                                                require<BoostedOddsCartDbDataSourceProtocol>(), cartStoreWriter(),
                                                mainQueue);
    });
    // Needs two vendors at once, analytics and batch. If either is missing the process ends here,
    // which is what ties the cart factories to the consent step of the launch.
    ServiceLocator::registerTransient<CartTrackingRepositoryProtocol>([] {
        return std::make_shared<CartTrackingRepository>(require<AnalyticsDataSourceProtocol>(),
                                                        require<BatchTrackingDataSourceProtocol>());
    });
    // The helper is made on the spot and belongs to this data source alone. The stores of the
    // boosted cart, the codes and the validated slips each make their own in the same way.
    ServiceLocator::registerTransient<CartDataSourceProtocol>(
        [] { return std::make_shared<CartDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    ServiceLocator::registerTransient<BoostedOddsCartRealmDataSourceProtocol>(
        [] { return std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    // Both read the one offer database of the environment.
    ServiceLocator::registerTransient<OfferDBDataSource>(
        [&env] { return std::make_shared<SqliteOfferDBDataSource>(*env.databases); });
    ServiceLocator::registerTransient<BoostedOddsCartDbDataSourceProtocol>(
        [&env] { return std::make_shared<BoostedOddsCartDbDataSource>(*env.databases); });
}

// The point-of-sale codes, their reminders and the new-bet flag.
void registerCodes(const AppEnvironment& env) {
    // The main queue is handed over explicitly so that the presenter can bring its answers back to
    // the thread that draws the screen.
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
                // Read at each call through the configuration, so a changed message is picked up
                // without rebuilding the presenter. An empty message becomes an empty optional,
                // which lets the screen leave the notice out: "" gives nothing, while "Play within
                // limits" is returned as it stands.
                auto message = configuration->dematMessageResponsibleGambling();
                if (message.empty()) return std::nullopt;
                return message;
            }});
    });
    // Extends the common codes dependencies with what turns a code into a bet of the player: the
    // validated slips, the new-bet flag, the live-score follow-ups and the clock.
    ServiceLocator::registerTransient<MyQRCodesDetailUseCaseProtocol>([&env] {
        return std::make_shared<MyQRCodesDetailUseCase>(
            codesDependencies(),
            MyQRCodesDetailUseCase::DetailDependencies{
                require<ValidatedBetSlipRepositoryProtocol>(), require<NewBetIndicatorRepositoryProtocol>(),
                [events = require<LiveNotificationsEventsUseCaseProtocol>()](const OddsBettingValidatedBetSlipDomainModel& slip) {
                    // The counterpart of removeOptinEvents(): follow-ups are added here for a
                    // validated slip and taken away again by the my-bets use cases.
                    events->addOptinEvents(slip);
                },
                env.clock});
    });
    // Separate instances serve the list and the detail screen. The slips they show come from the
    // singleton codes repository, so a deletion in one is visible to the other.
    ServiceLocator::registerTransient<MyQRCodesUseCaseProtocol>(
        [] { return std::make_shared<MyQRCodesUseCase>(codesDependencies()); });
    // The reminders are worked out from the stored codes and the server date. The codes repository
    // does not require this type in return; adding that would make the two factories call each
    // other without end.
    ServiceLocator::registerTransient<BetSlipNotificationUseCaseProtocol>([] {
        return std::make_shared<BetSlipNotificationUseCase>(require<BetSlipNotificationRepositoryProtocol>(),
                                                            require<MyQRCodesRepositoryProtocol>(),
                                                            require<ServerDateRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<MyQRCodesTrackingUseCaseProtocol>(
        [] { return std::make_shared<MyQRCodesTrackingUseCase>(require<MyQRCodesTrackingRepositoryProtocol>()); });
    ServiceLocator::registerSingleton<MyQRCodesRepositoryProtocol>([] {
        // The opt-ins are read at the moment of use, so a change in the privacy settings applies
        // to the next request although this repository is built once.
        return std::make_shared<MyQRCodesRepository>(
            require<MyQRCodesDataSourceProtocol>(), require<ServiceCartRemoteDataSourceProtocol>(),
            [privacy = require<PrivacyUseCaseProtocol>()] { return privacy->getOptins(); });
    });
    ServiceLocator::registerTransient<NewBetIndicatorRepositoryProtocol>(
        [] { return std::make_shared<NewBetIndicatorRepository>(require<NewBetIndicatorDataSourceProtocol>()); });
    // The indicator repositories are transient, yet they agree with each other, because the flag
    // passes through the defaults source, which is one object for the whole app.
    ServiceLocator::registerTransient<NewBetIndicatorDataSourceProtocol>(
        [] { return std::make_shared<NewBetIndicatorDataSource>(require<UserDefaultsDataSourceProtocol>()); });
    // The time zone id is read when the singleton is built. It is the same source that the
    // notification center below uses, so the texts and the trigger times follow one zone.
    ServiceLocator::registerSingleton<BetSlipNotificationRepositoryProtocol>([] {
        return std::make_shared<BetSlipNotificationRepository>(require<UserNotificationDataSourceProtocol>(),
                                                               ZNTDesignSystem::DateFormatter::systemTimeZoneId(),
                                                               require<UserDefaultsDataSourceProtocol>());
    });
    // The only tracking repository in this module that needs three vendors: analytics, batch and
    // adjust. Resolving a codes presenter leads here, so the three must exist before such a screen
    // opens.
    ServiceLocator::registerTransient<MyQRCodesTrackingRepositoryProtocol>([] {
        return std::make_shared<MyQRCodesTrackingRepository>(
            require<AnalyticsDataSourceProtocol>(), require<BatchTrackingDataSourceProtocol>(), require<AdjustServiceProtocol>());
    });
    ServiceLocator::registerTransient<MyQRCodesDataSourceProtocol>(
        [] { return std::make_shared<MyQRCodesDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    // The expiry reminders: the pending notifications live in the data folder, in the player's zone.
    ServiceLocator::registerSingleton<platform::LocalNotificationCenter>([&env] {
        // The lookup can fail when the system's zone id is not in the zone data, so the result is
        // tested before it is used. The zone is loaded once, with the singleton, and does not
        // follow a later change of the system setting.
        const auto zone = platform::TimeZone::load(ZNTDesignSystem::DateFormatter::systemTimeZoneId());
        // With UTC as the fallback a reminder is still delivered, though at a shifted hour: a
        // trigger for 09:30 is then taken as 09:30 UTC, which is 11:30 on a clock in Paris in
        // summer.
        auto calendar = std::make_shared<platform::NotificationCalendar>(
            zone ? zone.value() : platform::TimeZone::load("UTC").value());
        // The calendar is shared with the closure, which the center keeps and uses to turn the
        // date parts of a trigger into a moment. One center must own the file, since two would
        // overwrite each other's pending reminders.
        return std::make_shared<platform::LocalNotificationCenter>(
            env.dataRoot / "LocalNotifications.json", env.clock,
            [calendar](const platform::NotificationTriggerComponents& minute) { return calendar->date(minute); });
    });
    ServiceLocator::registerTransient<UserNotificationDataSourceProtocol>([] {
        // The desktop asks no permission: reminders the player turned off are the refusal.
        return std::make_shared<UserNotificationDataSource>(
            require<platform::LocalNotificationCenter>(),
            BetSlipNotificationRepository::turnedOffByPlayer(require<UserDefaultsDataSourceProtocol>()));
    });
}

// The player's bets, their results and their live scores.
void registerMyBets(const AppEnvironment& env) {
    // Passes the environment's clock and main queue along, so the list follows the same time
    // source and thread as the other presenters. The tracking use case among its parts needs the
    // analytics vendor to be set up.
    ServiceLocator::registerTransient<MyBetsPresenter>([&env] {
        return std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
            require<MyBetsUseCaseProtocol>(), require<MyBetsTrackingUseCaseProtocol>(), require<AppRatingUseCaseProtocol>(),
            require<BetShareUseCaseProtocol>(), env.mainQueue, require<LiveNotificationsSettingsUseCaseProtocol>(),
            require<LiveNotificationsTrackingUseCaseProtocol>(), env.clock, {}});
    });
    ServiceLocator::registerTransient<MyBetsUseCaseProtocol>([] {
        MyBetsUseCase::Dependencies dependencies;
        // The repository of validated slips is a singleton shared with cleaning, updating, sharing
        // and the code detail, so a slip changed by one of them shows in this list.
        dependencies.validatedBetSlipRepository = require<ValidatedBetSlipRepositoryProtocol>();
        dependencies.newBetIndicatorRepository = require<NewBetIndicatorRepositoryProtocol>();
        // The grids come through the narrow adapter and not from the repository itself, because
        // the use case expects the my-bets protocol.
        dependencies.tombraSportsRepository = tombraSportsGrids();
        dependencies.livescoreRepository = require<LivescoreRepositoryProtocol>();
        // The menu's live-notification entry reads the same switch.
        dependencies.isLivescoreOddsBettingEnabled = [configuration = require<ConfigurationUseCaseProtocol>()] {
            return configuration->isLiveNotificationsMenuBurgerEnabled();
        };
        dependencies.removeOptinEvents = removeOptinEvents();
        dependencies.serverDateRepository = require<ServerDateRepositoryProtocol>();
        // A plain function pointer, so joining a grid with its slip keeps no state here. Bet
        // sharing passes the same function, and both features therefore show a pool-game slip in
        // the same way.
        dependencies.joinGrid = &TombraSportsValidatedBetSlipDomainMapping::map;
        return MyBetsUseCase::make(std::move(dependencies));
    });
    // Old slips are judged by the configuration and the server date. The last argument lets the
    // use case drop the live-score follow-ups of the slips it removes, which would otherwise
    // remain for bets that no longer exist.
    ServiceLocator::registerTransient<CleanValidatedBetSlipUseCaseProtocol>([] {
        return std::make_shared<CleanValidatedBetSlipUseCase>(require<ValidatedBetSlipRepositoryProtocol>(),
                                                              require<ConfigurationUseCaseProtocol>(),
                                                              require<ServerDateRepositoryProtocol>(), removeOptinEvents());
    });
    ServiceLocator::registerTransient<MyBetsTrackingUseCaseProtocol>(
        [] { return std::make_shared<MyBetsTrackingUseCase>(require<MyBetsTrackingRepositoryProtocol>()); });
    // Takes results from one repository and stores them on the slips in the other. The server date
    // is passed in, so a device clock that is wrong does not decide which bets are due.
    ServiceLocator::registerTransient<UpdateMyBetsUseCaseProtocol>([] {
        return std::make_shared<UpdateMyBetsUseCase>(require<MyBetsResultRepositoryProtocol>(),
                                                     require<ValidatedBetSlipRepositoryProtocol>(), tombraSportsGrids(),
                                                     require<ServerDateRepositoryProtocol>());
    });
    ServiceLocator::registerSingleton<MyBetsResultRepositoryProtocol>(
        [] { return std::make_shared<MyBetsResultRepository>(require<MyBetsResultSqliteDataSourceProtocol>()); });
    // The mapping passed here goes from the domain form to the stored form, the opposite direction
    // to the one given to the my-bets use case. The two have to be kept in step when a field is
    // added.
    ServiceLocator::registerSingleton<ValidatedBetSlipRepositoryProtocol>([] {
        return std::make_shared<ValidatedBetSlipRepository>(require<ValidatedBetSlipRealmDataSourceProtocol>(),
                                                            &TombraSportsValidatedBetSlipDomainMapping::mapToData);
    });
    // A second registration of the same factory; the later one is kept.
    ServiceLocator::registerTransient<NewBetIndicatorRepositoryProtocol>(
        [] { return std::make_shared<NewBetIndicatorRepository>(require<NewBetIndicatorDataSourceProtocol>()); });
    ServiceLocator::registerTransient<MyBetsTrackingRepositoryProtocol>(
        [] { return std::make_shared<MyBetsTrackingRepository>(require<AnalyticsDataSourceProtocol>()); });
    // One live-score stream for the whole app, shared by every list that shows scores.
    ServiceLocator::registerSingleton<LivescoreRepositoryProtocol>(
        [] { return std::make_shared<LivescoreRepository>(require<LivescoreFirebaseDataSourceProtocol>()); });
    ServiceLocator::registerTransient<ValidatedBetSlipRealmDataSourceProtocol>(
        [] { return std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    // Reads the environment's databases when the source is built. The singleton result repository
    // above keeps the source it received, so it goes on using that same databases object.
    ServiceLocator::registerTransient<MyBetsResultSqliteDataSourceProtocol>(
        [&env] { return std::make_shared<MyBetsResultSqliteDataSource>(*env.databases); });
    // A score shown a fifth of a second late is not seen; a stream changing faster than that
    // costs the main queue no more.
    ServiceLocator::registerTransient<LivescoreFirebaseDataSourceProtocol>([&env] {
        // The client receives a recipe, not a finished connection: the inner lambda builds the
        // database client when it is called. Transport and queue are copied into it, so it does
        // not depend on the environment afterwards.
        auto client = std::make_shared<LivescoreDatabaseClient>(
            [transport = env.transport, queue = env.mainQueue, configuration = require<ConfigurationUseCaseProtocol>()] {
                platform::RealtimeDatabaseLimits limits;
                // At 200 milliseconds there is room for 1000 / 200 = 5 deliveries in a second, so
                // a score that changes twenty times in that second still reaches the main queue
                // about five times.
                limits.minDeliveryInterval = std::chrono::milliseconds(200);
                // The address is read from the configuration at this point, when the connection is
                // made. A value that the remote config brings in before the first connection is
                // therefore used, and a later one applies to the next client built.
                return std::make_shared<platform::RealtimeDatabaseClient>(
                    transport, queue, configuration->livescoreDatabaseUrl().absoluteString(), limits);
            });
        return std::make_shared<LivescoreFirebaseDataSource>(client);
    });
}

// The floating cart button over the tabs.
void registerFloatingButton() {
    // Counts on the same two cart repositories and use cases as the cart screen, so the button and
    // the cart cannot show different contents. It inherits their need for the tracking vendors.
    ServiceLocator::registerTransient<FloatingButtonUseCaseProtocol>([] {
        return std::make_shared<FloatingButtonUseCase>(FloatingButtonUseCase::Dependencies{
            require<CartRepositoryProtocol>(), require<BoostedOddsCartRepositoryProtocol>(), require<CartUseCaseProtocol>(),
            require<BoostedOddsCartUseCaseProtocol>()});
    });
    // Needs the analytics vendor, as the other tracking repositories do, so the button's presenter
    // is to be resolved after the launch has set up tracking.
    ServiceLocator::registerTransient<FloatingButtonTrackingRepositoryProtocol>(
        [] { return std::make_shared<FloatingButtonTrackingRepository>(require<AnalyticsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<FloatingButtonPresenter>([] {
        return std::make_shared<FloatingButtonPresenter>(require<FloatingButtonUseCaseProtocol>(),
                                                         require<FloatingButtonTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<FloatingButtonTrackingUseCaseProtocol>(
        [] { return std::make_shared<FloatingButtonTrackingUseCase>(require<FloatingButtonTrackingRepositoryProtocol>()); });
}

// Sharing a bet.
void registerBetShare(const AppEnvironment& env) {
    // The zone id is read as the presenter is built. Presenters are transient, so the next one
    // opened picks up a changed system zone.
    ServiceLocator::registerTransient<BetSharePresenter>([] {
        return std::make_shared<BetSharePresenter>(require<BetShareUseCaseProtocol>(), require<BetShareTrackingUseCaseProtocol>(),
                                                   ZNTDesignSystem::DateFormatter::systemTimeZoneId());
    });
    ServiceLocator::registerTransient<TombraSportsBetSharePresenter>([&env] {
        // Server-corrected now, for the matches' hours.
        auto clock = [time = require<ServerCorrectedTimeProtocol>(), deviceClock = env.clock] {
            // The difference is asked for at each reading, so one learned after the presenter was
            // built still counts. Until the server time is known the difference is zero and the
            // device time is used unchanged.
            const auto delta = time->knownTimeDelta().value_or(platform::Duration::zero());
            // The difference is added with its sign: a device at 12:00:00 with a difference of +90
            // seconds gives 12:01:30, and with -90 seconds it gives 11:58:30. The cast brings the
            // difference to the tick of the date type, which the addition needs when the two units
            // differ.
            return TombraSportsBetSharePresenter::Clock{deviceClock->date() + std::chrono::duration_cast<platform::Date::duration>(delta),
                                                        ZNTDesignSystem::DateFormatter::systemTimeZoneId()};
        };
        // The clock is passed as a function and not as a fixed time, so a sheet that stays open
        // keeps up with the hour.
        return std::make_shared<TombraSportsBetSharePresenter>(require<BetShareUseCaseProtocol>(),
                                                               require<BetShareTrackingUseCaseProtocol>(), std::move(clock));
    });
    // Sharing reads the slips from the singleton my-bets repository and reaches the cart service
    // through its singleton repository, so its requests join the same queue as those of the carts.
    ServiceLocator::registerTransient<BetShareUseCaseProtocol>([] {
        return std::make_shared<BetShareUseCase>(require<ValidatedBetSlipRepositoryProtocol>(),
                                                 require<ServiceCartRepositoryProtocol>(),
                                                 require<ConfigurationUseCaseProtocol>(), tombraSportsGrids(),
                                                 &TombraSportsValidatedBetSlipDomainMapping::map);
    });
    ServiceLocator::registerTransient<BetShareTrackingUseCaseProtocol>(
        [] { return std::make_shared<BetShareTrackingUseCase>(require<BetShareTrackingRepositoryProtocol>()); });
    // Needs both the analytics and the batch vendor, and so do the two share presenters that are
    // built on it.
    ServiceLocator::registerTransient<BetShareTrackingRepositoryProtocol>([] {
        return std::make_shared<BetShareTrackingRepository>(require<AnalyticsDataSourceProtocol>(),
                                                            require<BatchTrackingDataSourceProtocol>());
    });
}

}  // namespace

// Runs the five groups one after the other. Their factories refer to one another across the
// groups, for example the carts to the codes repository, so the whole method must have finished
// before a type of this area is resolved.
void DematDependenciesModule::registerDependencies() {
    // The groups receive the environment by reference and their factories keep that reference, so
    // it is the environment that has to live on and not this module.
    const AppEnvironment& env = m_environment;
    registerCarts(env);
    registerCodes(env);
    registerMyBets(env);
    registerFloatingButton();
    registerBetShare(env);
}

}  // namespace quorva
