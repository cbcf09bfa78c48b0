/*
 * Registers with the service locator the factories of the parts that several features share:
 * configuration, networking, tracking vendors, web view, email and device services. The lambdas
 * run when a type is resolved and ask the locator for their own parts, so a factory may name a
 * type that is registered further down or by another module. A few objects are made during
 * registration itself, so the environment's bundle, databases and standard defaults must be ready
 * before it starts. The lambdas refer to the environment, which must outlive them. The vendor
 * services come out of the one TrackingService.
 */
#include "app/DependencyInjection/CommonDependenciesModule.h"

#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Security/DeploymentSecrets.h"
#include "app/Data/Source/Security/SecurityKeyDataSource.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/Info/Data/InfoDataSource.h"
#include "app/Feature/Info/Data/InfoRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/KOWUseCaseProtocol.h"
#include "app/Feature/Onboarding/Domain/OnboardingUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Feature/Tracking/Service/ATInternetService.h"
#include "app/Feature/Tracking/Service/AdjustService.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "app/Feature/Tracking/Service/CrashlyticsService.h"
#include "app/Feature/Tracking/Service/FirebaseAnalyticsService.h"
#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"
#include "app/Feature/Tracking/Service/TrackingService.h"
#include "app/Navigation/ProjectAppCoordinatorEnvironment.h"
#include "app/Utils/Navigation/WebView/WebViewTrackingUseCase.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"
#include "app/Utils/Email/EmailService.h"
#include "app/Utils/Helpers/IOSVersion.h"
#include "app/Utils/Brightness/BrightnessSystemService.h"
#include "app/Utils/Configuration/ConfigurationUseCase.h"
#include "app/Utils/Configuration/EnvironmentUseCase.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSource.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepository.h"
#include "app/Utils/Configuration/RemoteConfigDefaults.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Data/Source/Api/NetworkManager.h"
#include "platform/core/Url.h"
#include "platform/concurrency/QueueDispatcher.h"
#include "platform/screen/ScreenBrightness.h"
#include "widgetshared/WidgetConfigRepository.h"
#include "widgetshared/WidgetReloadRepositoryProtocol.h"

#include <cstdio>
#include <cstdlib>

namespace quorva {

namespace {

// The vendors exist once the launch has initialised the tracking service with the consent.
template <class T>
std::shared_ptr<T> vendor(std::shared_ptr<T> member, const char* name) {
    // Stopping here names the missing service at the place where it was asked for. A null pointer
    // handed on would fail later, inside whichever object had stored it.
    if (!member) {
        std::fprintf(stderr, "Fatal error: unable to resolve %s\n", name);
        std::abort();
    }
    return member;
}

// Read anew for each page: the vendors exist only once the launch has applied the consent.
WebViewTrackingSources webViewTrackingSources(std::shared_ptr<TrackingServiceProtocol> tracking,
                                              std::shared_ptr<TagCommanderServiceProtocol> tagCommander,
                                              std::string appToken) {
    // The lambdas share ownership of the two services, so the sources stay usable after the
    // factory has returned. Four of the five values are read when their lambda is called; the app
    // token alone is fixed when the sources are built.
    WebViewTrackingSources sources;
    sources.advertisingIdentifier = [tracking] { return tracking->advertisingIdentifier(); };
    sources.identifierForVendor = [tracking] { return tracking->identifierForVendor(); };
    // The token is moved into the lambda, and each call returns a copy of it, so repeated reads
    // give the same text.
    sources.appToken = [appToken = std::move(appToken)] { return appToken; };
    sources.consentJson = [tagCommander] { return tagCommander->consentAsJson(); };
    sources.batchInstallationId = [tracking]() -> std::optional<std::string> {
        // The pointer is fetched once and kept for the call, so the test and the use see the same
        // object. Without a batch service the page gets no installation id instead of a crash.
        const auto batch = tracking->batch();
        return batch ? batch->installationId() : std::nullopt;
    };
    return sources;
}

}  // namespace

void CommonDependenciesModule::registerDependencies() {
    // This is a reference, not a copy. The lambdas capture the environment object itself through
    // it, so they stay valid after this method has returned and the module has been destroyed.
    const AppEnvironment& env = m_environment;

    ServiceLocator::registerSingleton<CrashlyticsServiceProtocol>([] { return std::make_shared<CrashlyticsService>(); });
    // The factory hands out the shared network manager, the same object that the remote config
    // data source receives below.
    ServiceLocator::registerTransient<UserAgentDataSourceProtocol>([] { return NetworkManager::shared(); });
    ServiceLocator::registerTransient<EnvironmentUseCaseProtocol>([&env] {
        // The analytics service is resolved as the use case is built, and the lambda then keeps
        // it. The lambda also swaps its arguments, because the service takes the value first: a
        // call with ("zone", "blue") becomes setUserProperty("blue", "zone").
        auto analytics = require<FirebaseAnalyticsServiceProtocol>();
        return std::make_shared<EnvironmentUseCase>(
            *env.configurations,
            [analytics](const std::string& name, const std::string& value) { analytics->setUserProperty(value, name); },
            *env.bundle);
    });
    // Made once, during registration. The factory is transient, yet it returns this captured
    // object each time, so the callers share one view of the standard defaults.
    auto standardDefaults = std::make_shared<UserDefaultsDataSource>(env.standardDefaults);
    ServiceLocator::registerTransient<UserDefaultsDataSourceProtocol>([standardDefaults] { return standardDefaults; });
    // The deployment's secrets file is read at each use, so one reader serves both.
    auto secrets = std::make_shared<DeploymentSecrets>(DeploymentSecrets::configuredFile(*env.bundle, env.dataRoot));
    ServiceLocator::registerSingleton<SecurityKeyDataSourceProtocol>(
        [&env, secrets] { return std::make_shared<SecurityKeyDataSource>(secrets, env.mainQueue, env.workQueue); });
    // The provider factory and other users of the key data source get the same key object, because
    // both types are registered as singletons.
    ServiceLocator::registerSingleton<MoyaProviderFactory>([&env, secrets] {
        return std::make_shared<MoyaProviderFactory>(require<SecurityKeyDataSourceProtocol>(), secrets, env.transport,
                                                     env.mainQueue, env.clock);
    });
    ServiceLocator::registerTransient<AppCoordinator>([&env]() -> std::shared_ptr<AppCoordinator> {
        // Tested before anything is resolved, so an environment without a coordinator builds none
        // of the services below. The null result is legitimate: the composition root fetches the
        // coordinator with resolve, not require.
        if (!env.makeCoordinator) return nullptr;
        AppCoordinator::Dependencies dependencies;
        dependencies.privacyUseCase = require<PrivacyUseCaseProtocol>();
        dependencies.configurationUseCase = require<ConfigurationUseCaseProtocol>();
        dependencies.onboardingUseCase = require<OnboardingUseCaseProtocol>();
        dependencies.environment =
            std::make_shared<ProjectAppCoordinatorEnvironment>(*env.configurations, require<TrackingServiceProtocol>());
        dependencies.darkModeUseCase = require<DarkModeUseCaseProtocol>();
        dependencies.kowUseCase = require<KOWUseCaseProtocol>();
        dependencies.myBetsUseCase = require<MyBetsUseCaseProtocol>();
        dependencies.broadcaster = env.broadcaster;
        dependencies.mainQueue = env.mainQueue;
        return env.makeCoordinator(std::move(dependencies));
    });
    // The adjust part of the configuration is optional. When it is absent the token passed on is
    // an empty string, and the other sources work as before.
    ServiceLocator::registerTransient<WebViewTrackingUseCaseProtocol>([&env] {
        return std::make_shared<WebViewTrackingUseCase>(webViewTrackingSources(
            require<TrackingServiceProtocol>(), require<TagCommanderServiceProtocol>(),
            env.configurations->adjust ? env.configurations->adjust->token : std::string()));
    });
    ServiceLocator::registerTransient<ZNTWebViewPresenterProtocol>([] {
        return std::make_shared<ZNTWebViewPresenter>(require<ZNTWebViewUseCaseProtocol>(),
                                                     require<WebViewTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<ZNTWebViewUseCaseProtocol>([&env] {
        // Against the local backend the pages come over plain http on this machine.
        return std::make_shared<ZNTWebViewUseCase>(
            require<ConfigurationUseCaseProtocol>(),
            ZNTWebViewUseCase::Settings{env.deployment->isLocalStandIn(), env.deployment->operatorHosts()});
    });
    // The use case is built anew at each resolve, but its three parts are singletons, so separate
    // instances still read the same remote config, info and widget state.
    ServiceLocator::registerTransient<ConfigurationUseCaseProtocol>([] {
        return std::make_shared<ConfigurationUseCase>(require<FirebaseRemoteConfigRepositoryProtocol>(),
                                                      require<InfoRepositoryProtocol>(),
                                                      require<ZNTWidgetCommon::WidgetConfigRepositoryProtocol>());
    });
    // The shared defaults are copied into the inner lambda when the singleton is built. Replacing
    // them in the environment afterwards does not reach this repository.
    ServiceLocator::registerSingleton<ZNTWidgetCommon::WidgetConfigRepositoryProtocol>([&env] {
        return std::make_shared<ZNTWidgetCommon::WidgetConfigRepository>(
            require<ZNTWidgetCommon::WidgetReloadRepositoryProtocol>(),
            [sharedDefaults = env.sharedDefaults] { return sharedDefaults; }, env.deployment->backendBaseUrl);
    });
    // The repository and its data source must be given the same remote config object, since one
    // fetches into what the other reads; both take it from the environment.
    ServiceLocator::registerSingleton<FirebaseRemoteConfigRepositoryProtocol>([&env] {
        return std::make_shared<FirebaseRemoteConfigRepository>(require<FirebaseRemoteConfigDataSourceProtocol>(),
                                                                env.remoteConfig, RemoteConfigDefaults(*env.deployment));
    });
    ServiceLocator::registerTransient<FirebaseRemoteConfigDataSourceProtocol>([&env] {
        return std::make_shared<FirebaseRemoteConfigDataSource>(env.remoteConfig, NetworkManager::shared());
    });
    ServiceLocator::registerSingleton<InfoRepositoryProtocol>(
        [] { return std::make_shared<InfoRepository>(require<InfoDataSourceProtocol>()); });
    // Also made during registration, which is why the databases pointer must be set by then. One
    // instance serves each resolve.
    auto infoDataSource = std::make_shared<InfoDataSource>(*env.databases);
    ServiceLocator::registerTransient<InfoDataSourceProtocol>([infoDataSource] { return infoDataSource; });

    // Building the tracking service creates no vendor here. It receives one maker per vendor and
    // can call them later, once the consent is known, which is why the makers capture the
    // environment and the configurations instead of finished objects.
    ServiceLocator::registerSingleton<TrackingServiceProtocol>([&env] {
        TrackingVendorFactory factory;
        auto configurations = env.configurations;
        factory.makeAdjust = [&env, configurations] {
            return std::make_shared<AdjustService>(env.attribution, configurations->adjust, env.identifierForVendor);
        };
        // The clock and the main queue come from the environment, so the vendor runs on the same
        // time and the same queue as the rest of the app.
        factory.makeAtInternet = [&env, configurations] {
            return std::make_shared<ATInternetService>(
                env.webAnalyticsTracker, configurations->atInternet,
                ATInternetEnvironment{env.deployment->analyticsCollectUrl, env.transport, env.mainQueue,
                                      env.identifierForVendor, false},
                env.clock);
        };
        // The stake increments wait on the client's answers, which come on the main queue: they
        // run on the service's own serial queue, never on the queue they wait for.
        factory.makeBatch = [&env, configurations] { return std::make_shared<BatchService>(env.push, configurations->batch); };
        factory.makeFirebaseAnalytics = [&env] { return std::make_shared<FirebaseAnalyticsService>(*env.analytics); };
        // The default tracker is the very object that makeAtInternet passes to its service, so
        // both report through one tracker.
        factory.defaultTracker = env.webAnalyticsTracker;
        return std::make_shared<TrackingService>(std::move(factory), env.identifierForVendor);
    });
    // Resolving this type while the tracking service has no such vendor ends the process. The rule
    // spreads to whatever requires it: a tracking repository, or a use case built on one, must not
    // be resolved before the launch has set up the vendors. The batch and adjust entries below
    // follow the same rule.
    ServiceLocator::registerTransient<AnalyticsDataSourceProtocol>(
        [] { return vendor(require<TrackingServiceProtocol>()->analyticsDataSource(), "ATInternetService"); });
    ServiceLocator::registerTransient<BatchTrackingDataSourceProtocol>(
        [] { return vendor(require<TrackingServiceProtocol>()->batchTrackingDataSource(), "BatchService"); });
    ServiceLocator::registerTransient<FirebaseAnalyticsServiceProtocol>(
        [] { return require<TrackingServiceProtocol>()->firebaseAnalyticsService(); });
    ServiceLocator::registerTransient<AdjustServiceProtocol>(
        [] { return vendor(require<TrackingServiceProtocol>()->adjust(), "AdjustService"); });

    ServiceLocator::registerTransient<EmailServiceProtocol>([&env] {
        auto configuration = require<ConfigurationUseCaseProtocol>();
        // The version repository is resolved once, but the text is put together at each call. With
        // version "5.2.0", release "r7" and build "123" it gives "5.2.0-r7+123".
        auto appVersion = [version = require<VersionRepositoryProtocol>()] {
            return version->appVersion() + "-" + version->releaseId() + "+" + version->buildNumber();
        };
        // An environment without an openUrl function makes the lambda return false, so the email
        // service learns that nothing was opened and no empty function is called.
        return std::make_shared<EmailService>(EmailService::Dependencies{
            std::move(configuration), std::move(appVersion), env.systemVersion, IOSVersion::deviceModel(),
            [&env](const platform::Url& url) { return env.openUrl && env.openUrl(url, {true, false, false}); }});
    });
    ServiceLocator::registerSingleton<BrightnessSystemServiceProtocol>(
        [&env] { return std::make_shared<BrightnessSystemService>(platform::ScreenBrightness::main(), env.mainQueue); });
    ServiceLocator::registerSingleton<platform::QueueDispatcherProtocol>(
        [] { return std::make_shared<platform::QueueDispatcher>(); });
}

}  // namespace quorva
