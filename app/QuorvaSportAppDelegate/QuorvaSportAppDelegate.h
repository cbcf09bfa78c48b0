/*
 * Declares the object that receives the app's system events and holds the services they need. The
 * caller fills Dependencies with resolvers and hooks, puts the delegate in a shared_ptr and calls
 * didFinishLaunching() before sending other events. The private accessors resolve a service
 * through lazy() on first use and keep it in a member, and the process ends if a resolver yields
 * nothing. The coordinator is the exception: it is resolved at launch and may stay null.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingRepositoryProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"
#include "app/Feature/Tracking/Service/CrashlyticsService.h"
#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/Widget/WidgetTrackingUseCaseProtocol.h"
#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/DeeplinkLauncherUseCase.h"
#include "app/QuorvaSportAppDelegate/AppDelegateModels.h"
#include "app/QuorvaSportAppDelegate/UserNotificationCenter.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepositoryProtocol.h"
#include "platform/core/Clock.h"
#include "platform/notifications/NotificationBroadcaster.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Where every run of the app starts: the launch sequence, the foreground rule, the life-cycle
// broadcast and the routing of links and notifications to the coordinator. Its services are
// asked for on first use, after every module has registered. Main thread only.
class QuorvaSportAppDelegate final : public UserNotificationCenterDelegate,
                                     public std::enable_shared_from_this<QuorvaSportAppDelegate> {
public:
    // Registered as a category at launch and compared again in didReceive(), so a reminder must
    // carry exactly this text to open the codes screen.
    static constexpr const char* kBetSlipCategoryIdentifier = "com.krx.quorvasport.betslip";
    // Used both to register the category's action and to recognise it in didReceive(), so the two
    // stay in step.
    static constexpr const char* kShowActionIdentifier = "show";

    // Resolver for one shared object. Once it has returned an instance, the delegate keeps that
    // one and does not ask again.
    template <class T>
    using Lazy = std::function<std::shared_ptr<T>()>;

    // What the delegate needs from outside. An unset step is skipped, and an unset resolver aborts
    // on first use, the coordinator's aside. The clock and broadcaster are used without a null
    // check, so they must be set.
    struct Dependencies {
        // Registers every module in its fixed order.
        std::function<void()> registerDependencies;

        // Must work as soon as registerDependencies has run, as it is the first resolver the
        // launch calls.
        Lazy<CrashlyticsServiceProtocol> crashlyticsService;
        // Its firebaseAnalyticsService() is used without a check and must not be null, while
        // adjust() and batch() may be.
        Lazy<TrackingServiceProtocol> tracking;
        Lazy<AppRatingRepositoryProtocol> appRatingRepository;
        Lazy<VersionCopyToSettingsUseCaseProtocol> versionCopyToSettingsUseCase;
        Lazy<DeeplinkLauncherUseCaseProtocol> deeplinkLauncherUseCase;
        // Must be resolved before tagCommanderService is started; the launch does this with a bare
        // read of the accessor.
        Lazy<PrivacyUseCaseProtocol> privacyUseCase;
        Lazy<TagCommanderServiceProtocol> tagCommanderService;
        // Managed together with fetchOfferUseCase: a change to how one is cancelled or rescheduled
        // usually concerns the other.
        Lazy<FetchResultUseCaseProtocol> fetchResultUseCase;
        Lazy<FetchOfferUseCaseProtocol> fetchOfferUseCase;
        // Gives the session limit in minutes, read at each check and not stored, so a changed
        // setting applies to the next one.
        Lazy<ConfigurationUseCaseProtocol> configurationUseCase;
        Lazy<FirebaseRemoteConfigRepositoryProtocol> firebaseRemoteConfigRepository;
        Lazy<WidgetTrackingUseCaseProtocol> widgetTrackingUseCase;
        // Empty: no coordinator is registered, and nothing is shown.
        Lazy<AppCoordinator> appCoordinator;

        // The process-wide set-up steps of the launch, in their order.
        std::function<void()> setUpConsoleLogging;
        std::function<void()> setUpKeyboard;
        std::function<void()> setUpImageCache;
        std::function<void()> setUpAnimationPlayer;
        std::function<void()> registerFonts;
        // Closes both database handles (they reopen on the next query).
        std::function<void()> closeDatabases;
        // Puts the writes still queued for the stores on disk, as the app ends.
        std::function<void()> finishWrites;
        // Whether the URL is of the app's own scheme.
        std::function<bool(const platform::Url&)> isAppURLScheme;

        // Both ends of the session check read this clock, so the elapsed time does not mix two
        // sources.
        std::shared_ptr<const platform::ClockProtocol> clock;
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        // Not owned, and must be valid during the launch. Null skips registering the delegate and
        // the categories.
        UserNotificationCenter* notificationCenter = nullptr;
    };

    explicit QuorvaSportAppDelegate(Dependencies dependencies);

    // Life cycle.
    bool didFinishLaunching(const LaunchOptions& options);
    // Saves the date that willEnterForeground() measures from; if this call is missed, the time is
    // counted from an earlier one or from launch.
    void didEnterBackground();
    void willEnterForeground();
    void didBecomeActive();
    void willResignActive();
    void willTerminate();
    void didReceiveMemoryWarning();

    // Links, shortcuts and notifications.
    bool openUrl(const platform::Url& url);
    bool continueUserActivity(const UserActivity& activity);
    void performShortcut(const ShortcutItem& item, const std::function<void(bool)>& completion);
    // Returns whether the item's type parsed as a URL, which performShortcut() hands to its
    // completion.
    bool handleShortcut(const ShortcutItem& item);
    void handleEventsForBackgroundUrlSession(const std::string& identifier);
    void didRegisterForRemoteNotifications(const std::string& deviceToken);
    void didFailToRegisterForRemoteNotifications(const std::string& localizedDescription);
    void willPresent(const platform::PushNotification& notification, std::function<void(int)> completion) override;
    void didReceive(const NotificationResponse& response, std::function<void()> completion) override;

    // Has to run before a service is read. Registering again later does not replace an instance
    // that lazy() already keeps.
    void registerDependencies();
    void checkPreviousCrash();
    void refreshSessionIfNeeded();
    void restart();

    // Null until didFinishLaunching() has resolved it, and still null afterwards if none is
    // registered.
    const std::shared_ptr<AppCoordinator>& appCoordinator() const { return m_appCoordinator; }
    // Empty before launch, then the launch time until the app first enters the background.
    std::optional<platform::Date> dateEnterBackground() const { return m_dateEnterBackground; }

private:
    // Takes the field and its resolver as a pair, so one template serves all the accessors. The
    // returned reference is to the member itself and lasts as long as the delegate.
    template <class T>
    static const std::shared_ptr<T>& lazy(std::shared_ptr<T>& field, const Lazy<T>& resolve);
    bool splashIsRoot() const;

    CrashlyticsServiceProtocol& crashlyticsService() { return *lazy(m_crashlyticsService, m_deps.crashlyticsService); }
    TrackingServiceProtocol& tracking() { return *lazy(m_tracking, m_deps.tracking); }
    AppRatingRepositoryProtocol& appRatingRepository() { return *lazy(m_appRatingRepository, m_deps.appRatingRepository); }
    VersionCopyToSettingsUseCaseProtocol& versionCopyToSettingsUseCase() {
        return *lazy(m_versionCopyToSettingsUseCase, m_deps.versionCopyToSettingsUseCase);
    }
    DeeplinkLauncherUseCaseProtocol& deeplinkLauncherUseCase() {
        return *lazy(m_deeplinkLauncherUseCase, m_deps.deeplinkLauncherUseCase);
    }
    PrivacyUseCaseProtocol& privacyUseCase() { return *lazy(m_privacyUseCase, m_deps.privacyUseCase); }
    TagCommanderServiceProtocol& tagCommanderService() { return *lazy(m_tagCommanderService, m_deps.tagCommanderService); }
    FetchResultUseCaseProtocol& fetchResultUseCase() { return *lazy(m_fetchResultUseCase, m_deps.fetchResultUseCase); }
    FetchOfferUseCaseProtocol& fetchOfferUseCase() { return *lazy(m_fetchOfferUseCase, m_deps.fetchOfferUseCase); }
    ConfigurationUseCaseProtocol& configurationUseCase() { return *lazy(m_configurationUseCase, m_deps.configurationUseCase); }
    FirebaseRemoteConfigRepositoryProtocol& firebaseRemoteConfigRepository() {
        return *lazy(m_firebaseRemoteConfigRepository, m_deps.firebaseRemoteConfigRepository);
    }
    WidgetTrackingUseCaseProtocol& widgetTrackingUseCase() { return *lazy(m_widgetTrackingUseCase, m_deps.widgetTrackingUseCase); }

    // Kept for the delegate's whole life, because services may be resolved and hooks called long
    // after the launch.
    Dependencies m_deps;
    // Assigned only at launch. While it is null, links, reminders and restarts are passed over
    // without an error.
    std::shared_ptr<AppCoordinator> m_appCoordinator;
    // Overwritten on each move to the background and not cleared on return.
    std::optional<platform::Date> m_dateEnterBackground;
    // The service members from here on start null and are filled by lazy(); the shared_ptr keeps a
    // resolved service alive as long as the delegate.
    std::shared_ptr<CrashlyticsServiceProtocol> m_crashlyticsService;
    std::shared_ptr<TrackingServiceProtocol> m_tracking;
    std::shared_ptr<AppRatingRepositoryProtocol> m_appRatingRepository;
    std::shared_ptr<VersionCopyToSettingsUseCaseProtocol> m_versionCopyToSettingsUseCase;
    std::shared_ptr<DeeplinkLauncherUseCaseProtocol> m_deeplinkLauncherUseCase;
    std::shared_ptr<PrivacyUseCaseProtocol> m_privacyUseCase;
    std::shared_ptr<TagCommanderServiceProtocol> m_tagCommanderService;
    std::shared_ptr<FetchResultUseCaseProtocol> m_fetchResultUseCase;
    std::shared_ptr<FetchOfferUseCaseProtocol> m_fetchOfferUseCase;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<FirebaseRemoteConfigRepositoryProtocol> m_firebaseRemoteConfigRepository;
    std::shared_ptr<WidgetTrackingUseCaseProtocol> m_widgetTrackingUseCase;
};

}  // namespace quorva
