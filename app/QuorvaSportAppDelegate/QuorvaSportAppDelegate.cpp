/*
 * Runs the launch sequence, then answers life-cycle, link and notification events by driving the
 * coordinator and the two download use cases. Launch registers the modules before it resolves a
 * service, so didFinishLaunching() has to come before the other events. The time saved on entering
 * the background decides, on return, between rescheduling the downloads and starting again from
 * the splash. Links and reminder taps end at the coordinator, which may be absent, so these paths
 * check for it.
 */
#include "app/QuorvaSportAppDelegate/QuorvaSportAppDelegate.h"

#include "app/Utils/Helpers/AppForegroundObserving.h"
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace quorva {

namespace {

// Lets a hook be left unset: invoking an empty std::function would throw.
void call(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

QuorvaSportAppDelegate::QuorvaSportAppDelegate(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

template <class T>
const std::shared_ptr<T>& QuorvaSportAppDelegate::lazy(std::shared_ptr<T>& field, const Lazy<T>& resolve) {
    // The resolver runs only while the field is empty, so later reads share the first instance. A
    // null result ends the process, which is why the accessors can dereference without a check.
    if (!field && resolve) field = resolve();
    if (!field) {
        // Every one of these is registered before the first read: an empty one is a wiring error.
        std::fprintf(stderr, "Fatal error: no registration for %s\n", typeid(T).name());
        std::abort();
    }
    return field;
}

bool QuorvaSportAppDelegate::didFinishLaunching(const LaunchOptions& options) {
    DLOG_INFO("LaunchOptions: " + options.debugDescription());
    registerDependencies();
    // The crash reporter needs no configuring on the desktop: reading it is the set-up.
    crashlyticsService();
    checkPreviousCrash();
    call(m_deps.setUpConsoleLogging);
    firebaseRemoteConfigRepository().setDefaults();
    versionCopyToSettingsUseCase().copyVersionToSettings();
    call(m_deps.setUpKeyboard);
    call(m_deps.setUpImageCache);
    call(m_deps.setUpAnimationPlayer);
    call(m_deps.registerFonts);
    // Starts the count at launch, so a return to the foreground before the first move to the
    // background measures the time since launch.
    m_dateEnterBackground = m_deps.clock->date();

    // A URL that does not parse is treated like no URL: the use case is called either way, with an
    // empty optional.
    std::optional<platform::Url> launchUrl;
    if (options.url) {
        if (auto url = platform::Url::fromString(*options.url)) launchUrl = std::move(url);
    }
    deeplinkLauncherUseCase().handle(launchUrl);

    // Consent before anything that tracks: the vendors exist only once this has run.
    privacyUseCase();
    tagCommanderService().start();
    privacyUseCase().initializeTracking();

    // Not resolved through lazy(), which would abort: an unset resolver or a null coordinator is
    // allowed, and the launch goes on without it.
    if (m_deps.appCoordinator) m_appCoordinator = m_deps.appCoordinator();
    if (m_appCoordinator) m_appCoordinator->start();

    if (m_deps.notificationCenter) {
        // The delegate must already be owned by a shared_ptr here; otherwise weak_from_this() is
        // empty and the centre gets no delegate.
        m_deps.notificationCenter->setDelegate(weak_from_this());
        m_deps.notificationCenter->setNotificationCategories(
            {NotificationCategory{kBetSlipCategoryIdentifier, {NotificationAction{kShowActionIdentifier, "Ouvrir", 4}}, 0}});
    }
    return true;
}

void QuorvaSportAppDelegate::registerDependencies() { call(m_deps.registerDependencies); }

void QuorvaSportAppDelegate::checkPreviousCrash() {
    // The flag is only ever set here; a previous run without a crash leaves the stored value as it
    // was.
    if (crashlyticsService().didCrashDuringPreviousExecution()) appRatingRepository().setAppHasCrashed(true);
}

void QuorvaSportAppDelegate::didEnterBackground() {
    DLOG_INFO("applicationDidEnterBackground");
    m_dateEnterBackground = m_deps.clock->date();
    fetchOfferUseCase().cancelPendingFetch();
    fetchResultUseCase().cancelPendingFetch();
    // Closed after the pending fetches are cancelled, since a later query would open the databases
    // again.
    call(m_deps.closeDatabases);
}

void QuorvaSportAppDelegate::willEnterForeground() {
    DLOG_INFO("applicationWillEnterForeground");
    m_deps.broadcaster->notify<AppForegroundObserving>([](AppForegroundObserving& observer) { observer.appWillEnterForeground(); });
    refreshSessionIfNeeded();
}

// False without a coordinator too, so callers that need one test m_appCoordinator separately.
bool QuorvaSportAppDelegate::splashIsRoot() const { return m_appCoordinator && m_appCoordinator->showsSplash(); }

void QuorvaSportAppDelegate::refreshSessionIfNeeded() {
    if (!m_appCoordinator || splashIsRoot()) return;
    if (!m_dateEnterBackground) {
        m_appCoordinator->restart();
        return;
    }
    // Minutes become seconds: a setting of 30 gives 1800, so 1800 seconds away keeps the session
    // and anything longer restarts it. A clock set back gives a negative time, which counts as a
    // short absence.
    const double limit = static_cast<double>(configurationUseCase().splashRefreshSessionMinutes()) * 60.0;
    const double elapsed = std::chrono::duration<double>(m_deps.clock->date() - *m_dateEnterBackground).count();
    if (elapsed > limit) {
        restart();
        return;
    }
    // The pending fetch is cancelled before the next is scheduled, so repeated returns do not
    // leave several timers running.
    fetchOfferUseCase().cancelPendingFetch();
    fetchOfferUseCase().scheduleNextFetch();
    auto& results = fetchResultUseCase();
    results.cancelPendingFetch();
    // Context and attempt count are set before scheduling, so the next fetch begins as a periodic
    // update with no attempts counted.
    results.setCurrentContext(FetchResultContext::periodicUpdate);
    results.setFetchAttemptsCount(0);
    results.scheduleNextFetch();
}

void QuorvaSportAppDelegate::restart() {
    // The guard is repeated because openUrl() also calls this directly, without going through
    // refreshSessionIfNeeded().
    if (!m_appCoordinator || splashIsRoot()) return;
    // The last fetch dates are cleared before the coordinator restarts, so the new session does
    // not begin with those of the old one.
    fetchOfferUseCase().setLastFetchDate(std::nullopt);
    fetchResultUseCase().setLastFetchDate(std::nullopt);
    // The splash starts both downloads again: a timer armed before must not run beside them.
    fetchOfferUseCase().cancelPendingFetch();
    fetchResultUseCase().cancelPendingFetch();
    m_appCoordinator->restart();
}

void QuorvaSportAppDelegate::didBecomeActive() {
    DLOG_INFO("applicationDidBecomeActive");
    m_deps.broadcaster->notify<AppLifecycleObserving>([](AppLifecycleObserving& observer) { observer.appDidBecomeActive(); });
}

void QuorvaSportAppDelegate::willResignActive() {
    DLOG_INFO("applicationWillResignActive");
    m_deps.broadcaster->notify<AppLifecycleObserving>([](AppLifecycleObserving& observer) { observer.appWillResignActive(); });
}

void QuorvaSportAppDelegate::willTerminate() {
    DLOG_INFO("applicationWillTerminate");
    if (m_deps.finishWrites) m_deps.finishWrites();
}

void QuorvaSportAppDelegate::didReceiveMemoryWarning() { DLOG_INFO("APPLICATION GOT MEMORY WARNING"); }

bool QuorvaSportAppDelegate::openUrl(const platform::Url& url) {
    DLOG_INFO("url: " + loggableUrl(url));
    // The trackers get the URL before it is routed, so they also see the launcher links that
    // return early below.
    tracking().firebaseAnalyticsService()->handleOpenUrl(url.absoluteString());
    if (const auto adjust = tracking().adjust()) adjust->appWillOpenUrl(url.absoluteString());
    widgetTrackingUseCase().handleWidgetUrl(url);
    // A link of the app's own scheme with the host "launcher" goes to the launcher use case first
    // and then restarts the app. With the splash already showing, restart() does nothing and the
    // use case alone has the URL. Other URLs go to the coordinator with no restart.
    if (m_deps.isAppURLScheme && m_deps.isAppURLScheme(url) && url.host() == std::optional<std::string>("launcher")) {
        deeplinkLauncherUseCase().handle(url);
        restart();
        return true;
    }
    if (m_appCoordinator) m_appCoordinator->handleDeepLink(url);
    return true;
}

bool QuorvaSportAppDelegate::continueUserActivity(const UserActivity& activity) {
    DLOG_INFO("userActivity: " + activity.description());
    tracking().firebaseAnalyticsService()->handleUserActivity(activity.activityType);
    // Only a browsing activity with a page URL goes further, and it counts as handled only if
    // Adjust converts that URL into a deep link. The coordinator gets the converted link, not the
    // web address.
    if (activity.activityType != UserActivity::kBrowsingWeb || !activity.webPageUrl) return false;
    const platform::Url webPage(*activity.webPageUrl);
    DLOG_INFO("webPageURL: " + loggableUrl(webPage));
    const auto adjust = tracking().adjust();
    if (!adjust) return false;
    adjust->appWillOpenUrl(*activity.webPageUrl);
    const auto converted = adjust->convertUniversalLink(*activity.webPageUrl);
    if (!converted) return false;
    if (m_appCoordinator) m_appCoordinator->handleDeepLink(platform::Url(*converted));
    return true;
}

void QuorvaSportAppDelegate::performShortcut(const ShortcutItem& item, const std::function<void(bool)>& completion) {
    DLOG_INFO("A shortcut item was pressed. It was " + item.localizedTitle + ".");
    const bool handled = handleShortcut(item);
    if (completion) completion(handled);
}

bool QuorvaSportAppDelegate::handleShortcut(const ShortcutItem& item) {
    // The item's type holds the deep link itself; an empty or unparsable one is refused. A parsed
    // link counts as handled even with no coordinator to take it.
    const auto url = item.type.empty() ? std::nullopt : platform::Url::fromString(item.type);
    if (!url) {
        DLOG_WARNING("cannot handle deeplink from shortcut: " + item.localizedTitle + " - " + item.type);
        return false;
    }
    if (m_appCoordinator) m_appCoordinator->handleDeepLink(*url);
    return true;
}

void QuorvaSportAppDelegate::handleEventsForBackgroundUrlSession(const std::string& identifier) {
    tracking().firebaseAnalyticsService()->handleBackgroundSessionEvents(identifier);
}

void QuorvaSportAppDelegate::didRegisterForRemoteNotifications(const std::string& deviceToken) {
    // Either service may be absent, so each is checked separately and one still gets the token
    // without the other.
    if (const auto adjust = tracking().adjust()) adjust->setDeviceToken(deviceToken);
    if (const auto batch = tracking().batch()) batch->setDeviceToken(deviceToken);
}

void QuorvaSportAppDelegate::didFailToRegisterForRemoteNotifications(const std::string& localizedDescription) {
    DLOG_INFO(localizedDescription);
}

void QuorvaSportAppDelegate::willPresent(const platform::PushNotification& notification,
                                         std::function<void(int)> completion) {
    DLOG_INFO("willPresent notification");
    if (const auto batch = tracking().batch()) batch->willPresentNotification(notification, true);
    if (completion) completion(NotificationPresentationOptions::alert | NotificationPresentationOptions::sound);
}

void QuorvaSportAppDelegate::didReceive(const NotificationResponse& response, std::function<void()> completion) {
    DLOG_INFO("didReceive response");
    // In the bet slip category, a tap on the notification itself and its "show" action both open
    // the codes screen. Other responses skip the routing and are only passed to Batch.
    const bool opensReminder = response.categoryIdentifier == kBetSlipCategoryIdentifier &&
                               (response.actionIdentifier == kShowActionIdentifier ||
                                response.actionIdentifier == NotificationResponse::kDefaultActionIdentifier);
    if (opensReminder) {
        DLOG_INFO("User has opened QR Code expiration local notif: " + response.description());
        if (m_appCoordinator) {
            // Stored before it is handled, since the handling call takes no argument and works
            // from the stored destination.
            m_appCoordinator->setStoredDeepLinkDestination(
                AppCoordinatorDestination{AppDestination::Demat{DematCoordinatorDestination{DematDestination::MyQrCodes{}}}});
            m_appCoordinator->handleStoredDeepLinkDestination();
        }
    }
    if (const auto batch = tracking().batch()) batch->didReceiveNotificationResponse(response.notification);
    // Called for each response, whether it opened the reminder or not, after the work above.
    if (completion) completion();
}

}  // namespace quorva
