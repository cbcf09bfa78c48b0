/*
 * Builds the list of dependency modules, runs their registrations and wires the application
 * delegate. The delegate receives closures, not services: one runs the registrations, and the
 * others look a service up in the locator when they are called. So the delegate can be made while
 * the locator is still empty, but it must run registerDependencies before it calls a service
 * closure. The closing steps, which close the databases and finish the cart writes, are handed
 * over as closures in the same way.
 */
#include "app/DependencyInjection/CompositionRoot.h"

#include "app/DependencyInjection/AppRatingDependenciesModule.h"
#include "app/DependencyInjection/AppUpdateDependenciesModule.h"
#include "app/DependencyInjection/ArjelDependenciesModule.h"
#include "app/DependencyInjection/BoostedOddsDependenciesModule.h"
#include "app/DependencyInjection/CombiBoostDependenciesModule.h"
#include "app/DependencyInjection/CommonDependenciesModule.h"
#include "app/DependencyInjection/DarkModeDependenciesModule.h"
#include "app/DependencyInjection/DebugDependenciesModule.h"
#include "app/DependencyInjection/DeeplinkLauncherDependenciesModule.h"
#include "app/DependencyInjection/DematDependenciesModule.h"
#include "app/DependencyInjection/FavoriteCompetitionsDependenciesModule.h"
#include "app/DependencyInjection/FavoriteEventsDependenciesModule.h"
#include "app/DependencyInjection/ForumNotificationsDependenciesModule.h"
#include "app/DependencyInjection/HomeDependenciesModule.h"
#include "app/DependencyInjection/KOWDependenciesModule.h"
#include "app/DependencyInjection/LiveDependenciesModule.h"
#include "app/DependencyInjection/MatchDependenciesModule.h"
#include "app/DependencyInjection/MenuDependencies.h"
#include "app/DependencyInjection/ObsolescenceDependenciesModule.h"
#include "app/DependencyInjection/OddsBettingOfferDependenciesModule.h"
#include "app/DependencyInjection/OnboardingDependenciesModule.h"
#include "app/DependencyInjection/OpenBetsDependenciesModule.h"
#include "app/DependencyInjection/PointOfSaleDependenciesModule.h"
#include "app/DependencyInjection/PrivacyDependenciesModule.h"
#include "app/DependencyInjection/PromosDependenciesModule.h"
#include "app/DependencyInjection/PromosPagesDependenciesModule.h"
#include "app/DependencyInjection/ScanDependenciesModule.h"
#include "app/DependencyInjection/SettingsDependenciesModule.h"
#include "app/DependencyInjection/SplashScreenDependenciesModule.h"
#include "app/DependencyInjection/SportsDependenciesModule.h"
#include "app/DependencyInjection/StatsWidgetDependenciesModule.h"
#include "app/DependencyInjection/TombraSportsDependenciesModule.h"
#include "app/DependencyInjection/VersionDependenciesModule.h"
#include "app/DependencyInjection/WidgetReloadDependenciesModule.h"
#include "app/DependencyInjection/WidgetTrackingDependenciesModule.h"
#include "app/DependencyInjection/ZNTTabBarDependenciesModule.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

// Wraps a lookup in a closure, so that naming a service here does not build it. The type must be
// registered by the time the closure is called, not when it is made.
template <class T>
QuorvaSportAppDelegate::Lazy<T> resolved() {
    return [] { return ServiceLocator::require<T>(); };
}

}  // namespace

// Creates the modules without calling registerDependencies on them. The order matters where two
// modules register the same type, since the later registration is the one kept: a module that
// replaces another's factory has to stand after it in this list.
std::vector<std::unique_ptr<DependenciesModule>> CompositionRoot::makeModules(const AppEnvironment& environment) {
    std::vector<std::unique_ptr<DependenciesModule>> modules;
    // The common module stands first, so a later module can replace one of its factories. Its own
    // factories may still require types from the modules below, because they run only after
    // registration.
    modules.push_back(std::make_unique<CommonDependenciesModule>(environment));
    modules.push_back(std::make_unique<PointOfSaleDependenciesModule>(environment));
    modules.push_back(std::make_unique<DematDependenciesModule>(environment));
    modules.push_back(std::make_unique<HomeDependenciesModule>(environment));
    modules.push_back(std::make_unique<OpenBetsDependenciesModule>(environment));
    modules.push_back(std::make_unique<OddsBettingOfferDependenciesModule>(environment));
    modules.push_back(std::make_unique<MatchDependenciesModule>(environment));
    modules.push_back(std::make_unique<SportsDependenciesModule>(environment));
    modules.push_back(std::make_unique<ZNTTabBarDependenciesModule>(environment));
    modules.push_back(std::make_unique<TombraSportsDependenciesModule>(environment));
    modules.push_back(std::make_unique<MenuDependencies>(environment));
    modules.push_back(std::make_unique<AppRatingDependenciesModule>(environment));
    modules.push_back(std::make_unique<ArjelDependenciesModule>(environment));
    modules.push_back(std::make_unique<ObsolescenceDependenciesModule>(environment));
    modules.push_back(std::make_unique<AppUpdateDependenciesModule>(environment));
    modules.push_back(std::make_unique<SettingsDependenciesModule>(environment));
    modules.push_back(std::make_unique<VersionDependenciesModule>(environment));
    modules.push_back(std::make_unique<SplashScreenDependenciesModule>(environment));
    modules.push_back(std::make_unique<PrivacyDependenciesModule>(environment));
    modules.push_back(std::make_unique<BoostedOddsDependenciesModule>(environment));
    modules.push_back(std::make_unique<DeeplinkLauncherDependenciesModule>(environment));
    modules.push_back(std::make_unique<OnboardingDependenciesModule>(environment));
    modules.push_back(std::make_unique<ScanDependenciesModule>(environment));
    modules.push_back(std::make_unique<CombiBoostDependenciesModule>(environment));
    modules.push_back(std::make_unique<DarkModeDependenciesModule>(environment));
    modules.push_back(std::make_unique<PromosDependenciesModule>(environment));
    modules.push_back(std::make_unique<PromosPagesDependenciesModule>(environment));
    modules.push_back(std::make_unique<KOWDependenciesModule>(environment));
    modules.push_back(std::make_unique<FavoriteEventsDependenciesModule>(environment));
    modules.push_back(std::make_unique<StatsWidgetDependenciesModule>(environment));
    modules.push_back(std::make_unique<FavoriteCompetitionsDependenciesModule>(environment));
    modules.push_back(std::make_unique<WidgetReloadDependenciesModule>(environment));
    modules.push_back(std::make_unique<WidgetTrackingDependenciesModule>(environment));
    modules.push_back(std::make_unique<DebugDependenciesModule>(environment));
    modules.push_back(std::make_unique<ForumNotificationsDependenciesModule>(environment));
    modules.push_back(std::make_unique<LiveDependenciesModule>(environment));
    return modules;
}

void CompositionRoot::registerModules(const AppEnvironment& environment) {
    // The list is a temporary that lives until the loop ends, and the modules are destroyed with
    // it. A registered factory must therefore not capture its module; it may refer to the
    // environment, which lives on.
    for (const auto& module : makeModules(environment)) module->registerDependencies();
}

std::shared_ptr<QuorvaSportAppDelegate> CompositionRoot::makeDelegate(const AppEnvironment& environment,
                                                                      UserInterfaceSetUp userInterface) {
    QuorvaSportAppDelegate::Dependencies dependencies;
    // The delegate decides when this runs. The closure holds a reference to the environment, so
    // the environment has to be alive both at that moment and for as long as the registered
    // factories are used.
    dependencies.registerDependencies = [&environment] { registerModules(environment); };
    // The services from here down are looked up through the locator, so a type registered as a
    // singleton is the same object for the delegate as for the screens.
    dependencies.crashlyticsService = resolved<CrashlyticsServiceProtocol>();
    dependencies.tracking = resolved<TrackingServiceProtocol>();
    dependencies.appRatingRepository = resolved<AppRatingRepositoryProtocol>();
    dependencies.versionCopyToSettingsUseCase = resolved<VersionCopyToSettingsUseCaseProtocol>();
    dependencies.deeplinkLauncherUseCase = resolved<DeeplinkLauncherUseCaseProtocol>();
    dependencies.privacyUseCase = resolved<PrivacyUseCaseProtocol>();
    dependencies.tagCommanderService = resolved<TagCommanderServiceProtocol>();
    dependencies.fetchResultUseCase = resolved<FetchResultUseCaseProtocol>();
    dependencies.fetchOfferUseCase = resolved<FetchOfferUseCaseProtocol>();
    dependencies.configurationUseCase = resolved<ConfigurationUseCaseProtocol>();
    dependencies.firebaseRemoteConfigRepository = resolved<FirebaseRemoteConfigRepositoryProtocol>();
    dependencies.widgetTrackingUseCase = resolved<WidgetTrackingUseCaseProtocol>();
    // An empty coordinator is no error: the app then shows nothing.
    dependencies.appCoordinator = [] { return ServiceLocator::resolve<AppCoordinator>(); };
    // Wrapped in a closure so that logging is set up when the launch reaches that step, not while
    // the delegate is being put together.
    dependencies.setUpConsoleLogging = [] { DLog::setUpConsoleLogging(); };
    // The set-up steps arrive by value and are moved on, so the delegate owns them and the caller
    // need not keep its struct. A step the caller left unset arrives as an empty function.
    dependencies.setUpKeyboard = std::move(userInterface.keyboard);
    dependencies.setUpImageCache = std::move(userInterface.imageCache);
    dependencies.setUpAnimationPlayer = std::move(userInterface.animationPlayer);
    dependencies.registerFonts = std::move(userInterface.fonts);
    // The databases pointer is copied into the closure, while the two databases are fetched when
    // it runs. It therefore closes the ones in use at that time, and a database that is not there
    // is skipped.
    dependencies.closeDatabases = [databases = environment.databases] {
        if (const auto offer = databases->offerDatabase()) offer->close();
        if (const auto results = databases->resultDatabase()) results->close();
    };
    // Flushes the same writer that the cart repository was given, because cartStoreWriter()
    // returns one writer for the whole process. Cart changes are written in the background, so
    // ending without this step could lose the last ones.
    dependencies.finishWrites = [] { cartStoreWriter()->flush(); };
    // The bundle is captured on its own, so this check does not go through the environment; the
    // inner call is the free helper, which needs the bundle to know the app's own schemes.
    dependencies.isAppURLScheme = [bundle = environment.bundle](const platform::Url& url) {
        return isAppURLScheme(url, *bundle);
    };
    dependencies.clock = environment.clock;
    dependencies.broadcaster = environment.broadcaster;
    // This is the address of a process-wide object. The delegate does not own it and must not
    // delete it.
    dependencies.notificationCenter = &UserNotificationCenter::current();
    // The dependencies are moved in as the last step, so a field assigned after this line would
    // not reach the delegate.
    return std::make_shared<QuorvaSportAppDelegate>(std::move(dependencies));
}

}  // namespace quorva
