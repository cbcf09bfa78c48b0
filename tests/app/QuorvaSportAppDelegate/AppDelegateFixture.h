/*
 * Builds an app delegate whose collaborators write what it does to them into one shared log, so a
 * test can compare whole sequences of calls. Each recorder holds a reference to that log, and most
 * dependencies are handed over as lazy lookups that also log the moment they are resolved. The
 * coordinator comes from AppCoordinatorFixture, and its configuration and broadcaster are shared
 * with the delegate. A test builds the fixture, may change what the recorders answer, calls the
 * delegate and then reads the log, with or without the resolutions. The recorders and callbacks
 * keep references into the fixture, so it must stay where it was built.
 */
#pragma once

#include "app/QuorvaSportAppDelegate/QuorvaSportAppDelegate.h"
#include "platform/core/Clock.h"
#include "tests/Support/Fakes/FakeAppRatingRepository.h"
#include "tests/Support/Fakes/FakeTagCommanderService.h"
#include "tests/app/Navigation/AppCoordinatorFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Every resolution, registration and call of the delegate's collaborators, in order.
struct DelegateLog {
    std::vector<std::string> entries;
    // Makes the log callable, so a recorder can write m_log("...") and an observer can be given
    // the log itself as its callback.
    void operator()(std::string entry) { entries.push_back(std::move(entry)); }
    // The entries without the resolutions.
    std::vector<std::string> calls() const {
        // Filters on the prefix "resolve " with its space: "resolve TrackingService" is dropped,
        // while "register modules" stays. The order of the rest is kept.
        std::vector<std::string> result;
        for (const auto& entry : entries) {
            if (!entry.starts_with("resolve ")) result.push_back(entry);
        }
        return result;
    }
    // Matches a whole entry, not a part of one, and looks at the resolutions too, unlike calls().
    bool contains(const std::string& entry) const {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
};

// Logs the links and the token it is given. The consent and event methods leave no entry, so a
// test cannot see them in the log.
class RecordingAdjust final : public AdjustServiceProtocol {
public:
    explicit RecordingAdjust(DelegateLog& log) : m_log(log) {}
    bool initialize(OptinState) override { return true; }
    void updateOptin(OptinState) override {}
    void sendAdjustTrackEvent(AdjustEvent) override {}
    // Completes at once, on the caller's stack, so code waiting for the authorization goes on
    // without an event loop.
    void requestTrackingAuthorization(std::function<void()> completion) override { completion(); }
    std::optional<std::string> convertUniversalLink(const std::string& url) override {
        m_log("adjust.convert " + url);
        return conversion;
    }
    void appWillOpenUrl(const std::string& url) override { m_log("adjust.open " + url); }
    void setDeviceToken(const std::string& token) override { m_log("adjust.token " + token); }

    // The answer convertUniversalLink gives for any address. Empty by default, which means no
    // conversion; set it before the link is delivered.
    std::optional<std::string> conversion;

private:
    DelegateLog& m_log;
};

// Logs the addresses, activities and background sessions passed to it, each with its own prefix so
// that "analytics.open" can be told from "adjust.open" for the same address.
class RecordingAnalytics final : public FirebaseAnalyticsServiceProtocol {
public:
    explicit RecordingAnalytics(DelegateLog& log) : m_log(log) {}
    bool initialize(OptinState) override { return true; }
    void updateOptin(OptinState) override {}
    void setUserProperty(const std::optional<std::string>&, const std::string&) override {}
    void handleOpenUrl(const std::string& url) override { m_log("analytics.open " + url); }
    void handleUserActivity(const std::string& type) override { m_log("analytics.activity " + type); }
    void handleBackgroundSessionEvents(const std::string& identifier) override { m_log("analytics.session " + identifier); }

private:
    DelegateLog& m_log;
};

// The tracking service with only the vendors a test gives it.
class RecordingTracking final : public TrackingServiceProtocol {
public:
    explicit RecordingTracking(DelegateLog& log) : analytics(std::make_shared<RecordingAnalytics>(log)) {}
    // Null until a test assigns adjustService, so the delegate meets an absent vendor by default.
    // The analytics recorder, in contrast, exists from construction.
    std::shared_ptr<AdjustServiceProtocol> adjust() const override { return adjustService; }
    std::shared_ptr<ATInternetServiceProtocol> atInternetService() const override { return nullptr; }
    std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource() const override { return nullptr; }
    std::shared_ptr<BatchServiceProtocol> batch() const override { return nullptr; }
    std::shared_ptr<BatchTrackingDataSourceProtocol> batchTrackingDataSource() const override { return nullptr; }
    std::shared_ptr<FirebaseAnalyticsServiceProtocol> firebaseAnalyticsService() override { return analytics; }
    std::optional<std::string> identifierForVendor() const override { return std::nullopt; }
    std::string advertisingIdentifier() const override { return {}; }
    void initialize(const VendorOptinStates&) override {}
    void updateOptin(const VendorOptinStates&) override {}
    std::shared_ptr<TechnicalHitSenderProtocol> atInternet() const override { return nullptr; }

    // Public and of the concrete type, so a test can reach the recorder behind the interface
    // pointer the delegate receives.
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<RecordingAdjust> adjustService;
};

// Logs the question as well as answering it, so a test can see when the delegate asks about the
// previous run.
class RecordingCrashlytics final : public CrashlyticsServiceProtocol {
public:
    explicit RecordingCrashlytics(DelegateLog& log) : m_log(log) {}
    bool didCrashDuringPreviousExecution() const override {
        // Allowed in a const method because m_log is a reference: constness covers the member, not
        // the log it refers to.
        m_log("crashlytics.didCrash");
        return crashed;
    }
    // Read at the time of the call, so it must be set before the delegate asks.
    bool crashed = false;

private:
    DelegateLog& m_log;
};

// One object plays four small services. The fixture resolves it under four names, and the prefixes
// "version", "launcher", "privacy" and "widget" tell in the log which role was used.
class RecordingStartupServices final : public VersionCopyToSettingsUseCaseProtocol,
                                       public DeeplinkLauncherUseCaseProtocol,
                                       public PrivacyUseCaseProtocol,
                                       public WidgetTrackingUseCaseProtocol {
public:
    explicit RecordingStartupServices(DelegateLog& log) : m_log(log) {}
    void copyVersionToSettings() override { m_log("version.copyToSettings"); }
    void handle(const std::optional<platform::Url>& url) override {
        // An absent address is logged as "none", so a call without a link still leaves an entry.
        m_log("launcher.handle " + (url ? url->absoluteString() : std::string("none")));
    }
    PrivacyOptins getOptins() const override { return {}; }
    bool hasValidConsent() const override { return false; }
    void saveConsent(const PrivacyOptins&, ConsentSource, ConsentAction) override {}
    // Grants straight away by running the completion inside the call, and logs nothing.
    void requestPermissions(std::function<void()> completion) override { completion(); }
    void initializeTracking() override { m_log("privacy.initializeTracking"); }
    void updateTracking() override {}
    void handleWidgetUrl(const platform::Url& url) override { m_log("widget.url " + url.absoluteString()); }
    void trackWidgetUnInstallations() override { m_log("widget.unInstallations"); }

private:
    DelegateLog& m_log;
};

// Both download schedules, recording what the delegate does to them.
class RecordingDownloads final : public FetchOfferUseCaseProtocol, public FetchResultUseCaseProtocol {
public:
    explicit RecordingDownloads(DelegateLog& log) : m_log(log) {}
    // The prefix is fixed here, unlike in the methods below, which use the instance's name.
    void fetchOffer(std::function<void(FetchOfferResult)>) override { m_log("offer.fetch"); }
    void scheduleNextFetch() override { m_log(name + ".schedule"); }
    void refreshOffer() override {}
    double nextFetchDelay() const override { return 0; }
    void onOfferUpdated() override {}
    // Starts from false, and nothing in this class sends another value, so no download is ever
    // reported as successful.
    platform::Publisher<bool> fetchSuccessPublisher() const override { return m_success.publisher(); }
    bool hasPendingFetch() const override { return false; }
    void cancelPendingFetch() override { m_log(name + ".cancel"); }
    std::optional<platform::Date> lastFetchDate() const override { return std::nullopt; }
    // Logs whether a date was given but not its value, and does not keep it: lastFetchDate() stays
    // empty afterwards.
    void setLastFetchDate(std::optional<platform::Date> date) override {
        m_log(name + ".lastFetchDate " + (date ? "set" : "none"));
    }
    void refreshResults() override {}
    FetchResultContext currentContext() const override { return m_context; }
    // Kept as well as logged, so currentContext() returns what was last set. Anything other than
    // periodicUpdate is logged as "launch".
    void setCurrentContext(FetchResultContext context) override {
        m_context = context;
        m_log(name + (context == FetchResultContext::periodicUpdate ? ".context periodic" : ".context launch"));
    }
    int fetchAttemptsCount() const override { return 0; }
    // Logged but not kept: fetchAttemptsCount() answers 0 whatever was set here.
    void setFetchAttemptsCount(int count) override { m_log(name + ".attempts " + std::to_string(count)); }

    // Names this schedule's calls in the log.
    std::string name;

private:
    DelegateLog& m_log;
    FetchResultContext m_context = FetchResultContext::launch;
    platform::CurrentValueSubject<bool> m_success{false};
};

// A delegate over recording collaborators and a real coordinator on fakes.
struct AppDelegateFixture {
    // Creates the recorders first and the delegate last, because each lookup captures the object
    // it will return. With withCoordinator false, the delegate is given no coordinator lookup,
    // although the coordinator fixture itself still exists.
    explicit AppDelegateFixture(bool withCoordinator = true) {
        startup = std::make_shared<RecordingStartupServices>(log);
        tracking = std::make_shared<RecordingTracking>(log);
        crashlytics = std::make_shared<RecordingCrashlytics>(log);
        tagCommander = std::make_shared<FakeTagCommanderService>();
        tagCommander->onStart = [this] { log("tagCommander.start"); };
        offer = std::make_shared<RecordingDownloads>(log);
        offer->name = "offer";
        results = std::make_shared<RecordingDownloads>(log);
        results->name = "results";

        QuorvaSportAppDelegate::Dependencies d;
        // Steps that have no object to record them are plain callbacks writing a fixed entry, so
        // their order among the other calls is visible too.
        d.registerDependencies = [this] { log("register modules"); };
        d.crashlyticsService = resolving<CrashlyticsServiceProtocol>("CrashlyticsService", crashlytics);
        d.tracking = resolving<TrackingServiceProtocol>("TrackingService", tracking);
        appRating->onWrite = [this](const std::string& name) { log("appRating." + name); };
        d.appRatingRepository = resolving<AppRatingRepositoryProtocol>("AppRatingRepository", appRating);
        d.versionCopyToSettingsUseCase = resolving<VersionCopyToSettingsUseCaseProtocol>("VersionCopyToSettingsUseCase", startup);
        d.deeplinkLauncherUseCase = resolving<DeeplinkLauncherUseCaseProtocol>("DeeplinkLauncherUseCase", startup);
        d.privacyUseCase = resolving<PrivacyUseCaseProtocol>("PrivacyUseCase", startup);
        d.tagCommanderService = resolving<TagCommanderServiceProtocol>("TagCommanderService", tagCommander);
        d.fetchResultUseCase = resolving<FetchResultUseCaseProtocol>("FetchResultUseCase", results);
        d.fetchOfferUseCase = resolving<FetchOfferUseCaseProtocol>("FetchOfferUseCase", offer);
        // The same configuration the coordinator fixture uses, so a value changed there is seen by
        // both.
        d.configurationUseCase = resolving<ConfigurationUseCaseProtocol>("ConfigurationUseCase", coordinator.config.configuration);
        d.firebaseRemoteConfigRepository =
            resolving<FirebaseRemoteConfigRepositoryProtocol>("FirebaseRemoteConfigRepository", coordinator.config.repository);
        d.widgetTrackingUseCase = resolving<WidgetTrackingUseCaseProtocol>("WidgetTrackingUseCase", startup);
        if (withCoordinator) d.appCoordinator = resolving<AppCoordinator>("AppCoordinator", coordinator.coordinator);
        d.setUpConsoleLogging = [this] { log("set up console logging"); };
        d.setUpKeyboard = [this] { log("set up keyboard"); };
        d.setUpImageCache = [this] { log("set up image cache"); };
        d.setUpAnimationPlayer = [this] { log("set up animation player"); };
        d.registerFonts = [this] { log("register fonts"); };
        d.closeDatabases = [this] { log("close databases"); };
        // Compares the scheme exactly: an https address is not the app's own, and neither is one
        // without a scheme.
        d.isAppURLScheme = [](const platform::Url& url) { return url.scheme() == std::optional<std::string>("quorvasport"); };
        d.clock = clock;
        // Shared with the coordinator fixture, so an observer registered through
        // coordinator.broadcaster hears what the delegate sends.
        d.broadcaster = coordinator.broadcaster;
        d.notificationCenter = &notifications;
        delegate = std::make_shared<QuorvaSportAppDelegate>(std::move(d));
    }

    // T is the interface the delegate asks for and Held the concrete recorder, converted on
    // return. The object is captured by value when the lookup is made, so assigning another one to
    // the fixture's member later does not change what the delegate gets.
    template <class T, class Held>
    QuorvaSportAppDelegate::Lazy<T> resolving(std::string name, std::shared_ptr<Held> held) {
        return [this, name = std::move(name), held]() -> std::shared_ptr<T> {
            // Written on each lookup, before the object is returned, so a dependency resolved
            // twice appears twice.
            log("resolve " + name);
            return held;
        };
    }

    // Launched, then the splash has handed over to the tab bar; the log starts empty.
    void launchedOnTabBar() {
        delegate->didFinishLaunching({});
        // Goes straight to the coordinator, in place of the splash's own hand-over. It must follow
        // the launch and come before the log is cleared, or its entries would show up in the
        // test's first comparison.
        coordinator.coordinator->navigate(AppDestination::Home{});
        log.entries.clear();
    }

    // Declared first, so it is built before the recorders that refer to it and destroyed after
    // them.
    DelegateLog log;
    AppCoordinatorFixture coordinator;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    // Given to the delegate by address, not shared, so the delegate must be gone before this is.
    UserNotificationCenter notifications;
    std::shared_ptr<RecordingStartupServices> startup;
    std::shared_ptr<FakeAppRatingRepository> appRating = std::make_shared<FakeAppRatingRepository>();
    std::shared_ptr<RecordingTracking> tracking;
    std::shared_ptr<RecordingCrashlytics> crashlytics;
    std::shared_ptr<FakeTagCommanderService> tagCommander;
    std::shared_ptr<RecordingDownloads> offer;
    std::shared_ptr<RecordingDownloads> results;
    // Declared last, so the fixture lets go of it before the log, the notification center and the
    // recorders. A test that keeps its own pointer must drop it before the fixture ends.
    std::shared_ptr<QuorvaSportAppDelegate> delegate;
};

}  // namespace quorva::test
