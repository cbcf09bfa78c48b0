// The composition root over real services in a temporary data folder: the module order, what
// the registrations give, and a second launch with the backend unreachable.
#include "app/Feature/Promos/Data/PromosRepositoryProtocol.h"
#include "app/Feature/Promos/Domain/PromosUseCaseProtocol.h"
#include "app/Feature/PromosPages/Data/PromosPagesRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/DependencyInjection/CompositionRoot.h"
#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridDraftRepositoryProtocol.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Data/Source/Api/UserAgentDataSourceProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Navigation/TabBar/ZNTTabBarPresenterProtocol.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenterProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/LaunchSources.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

namespace fs = std::filesystem;

// Gives the short type name by which the tests find and compare modules. The argument is a
// base-class reference, so typeid reports the module's actual type, and unqualifiedTypeName then
// reduces the demangled text to the form used in the expected lists.
std::string nameOf(const DependenciesModule& module) {
    int status = 0;
    // With a null buffer the demangler allocates the result itself with malloc, so this function
    // owns it and has to release it. Status is 0 only on success.
    char* demangled = abi::__cxa_demangle(typeid(module).name(), nullptr, nullptr, &status);
    // If demangling fails, the raw typeid name is used instead, so the comparison fails with a
    // readable value rather than on a null pointer. The text is copied into a std::string here
    // because the buffer is released on the next line.
    const std::string name = unqualifiedTypeName(status == 0 && demangled ? demangled : typeid(module).name());
    // The buffer came from malloc, so it goes back through free and not delete. After a failed
    // demangling the pointer is null, which free accepts, so no branch is needed.
    std::free(demangled);
    return name;
}

// One launch's process-wide objects over a data folder, talking to the given backend.
struct Launch {
    // Building a Launch is enough to make the static ServiceLocator usable: the data sources are
    // opened over the folder, the environment is made from them, and the modules register from
    // that environment. Tests then resolve services directly and hold the Launch only to keep
    // these objects alive.
    Launch(const fs::path& data, const std::string& backendUrl) : files(data, backendUrl, queue) {
        // The environment has to be complete before registration, since registerModules is handed
        // nothing else.
        environment = AppEnvironment::make(queue, files.sources(), nullptr);
        CompositionRoot::registerModules(environment);
    }

    // Makes the asynchronous download look synchronous: the callback stores its result in a local
    // while the queue is pumped until that local is filled, for at most 60 seconds. After a
    // timeout the caller gets a network failure, but the EXPECT has already failed the test, so a
    // hang cannot pass for an expected download failure.
    FetchOfferResult downloadOffer() {
        std::optional<FetchOfferResult> outcome;
        ServiceLocator::require<FetchOfferUseCaseProtocol>()->fetchOffer([&](FetchOfferResult result) { outcome = result; });
        EXPECT_TRUE(queue->runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(60)));
        return outcome.value_or(platform::err(FetchDBDataError::network));
    }

    // Returns the stored offer events as one string, so that a test can keep the value after this
    // launch is gone and compare it with what a later launch reads from the same folder.
    std::string offerEvents() { return files.offerEvents(); }

    // Declared before files on purpose: members are initialised in declaration order, whatever the
    // constructor's initialiser list says, and files takes this queue in its constructor. Moving
    // it below would hand over a pointer that is not yet constructed. It is also released last.
    std::shared_ptr<testsupport::PumpedQueue> queue = std::make_shared<testsupport::PumpedQueue>();
    LaunchSources files;
    // Kept as a member because tests make further module lists from it with makeModules and
    // register them again into an emptied container.
    AppEnvironment environment;
};

// Compares the whole list in one go, so a missing, added or swapped module fails, and the failure
// prints both lists. A new module has to be entered here at its exact position.
TEST(CompositionRootTest, Modules_ComeInTheirFixedOrder) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    std::vector<std::string> names;
    // This makes a second list of modules beside the one registered by the Launch. Only their
    // names are read; registerDependencies is not called on them.
    for (const auto& module : CompositionRoot::makeModules(launch.environment)) names.push_back(nameOf(*module));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "CommonDependenciesModule", "PointOfSaleDependenciesModule", "DematDependenciesModule",
                         "HomeDependenciesModule", "OpenBetsDependenciesModule", "OddsBettingOfferDependenciesModule",
                         "MatchDependenciesModule", "SportsDependenciesModule", "ZNTTabBarDependenciesModule",
                         "TombraSportsDependenciesModule", "MenuDependencies", "AppRatingDependenciesModule",
                         "ArjelDependenciesModule", "ObsolescenceDependenciesModule", "AppUpdateDependenciesModule",
                         "SettingsDependenciesModule", "VersionDependenciesModule", "SplashScreenDependenciesModule",
                         "PrivacyDependenciesModule", "BoostedOddsDependenciesModule", "DeeplinkLauncherDependenciesModule",
                         "OnboardingDependenciesModule", "ScanDependenciesModule", "CombiBoostDependenciesModule",
                         "DarkModeDependenciesModule", "PromosDependenciesModule", "PromosPagesDependenciesModule",
                         "KOWDependenciesModule", "FavoriteEventsDependenciesModule", "StatsWidgetDependenciesModule",
                         "FavoriteCompetitionsDependenciesModule", "WidgetReloadDependenciesModule",
                         "WidgetTrackingDependenciesModule", "DebugDependenciesModule",
                         "ForumNotificationsDependenciesModule", "LiveDependenciesModule"}));
}

// Lifetimes are checked by pointer identity: two requests giving the same pointer mean a shared
// instance, two different pointers mean one built per request. Both results of a comparison live
// until it ends, so a new object cannot reuse the address of one just freed and look shared.
TEST(CompositionRootTest, Registrations_GiveTheDelegatesServicesWithTheirLifetimes) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    // Registering builds nothing.
    EXPECT_FALSE(ServiceLocator::hasSharedInstance<TrackingServiceProtocol>());

    // Singletons are shared; transient registrations build anew.
    EXPECT_EQ(ServiceLocator::require<FetchOfferUseCaseProtocol>(), ServiceLocator::require<FetchOfferUseCaseProtocol>());
    // Results and the server date are shared like the offer: whoever asks later gets the same
    // object, with whatever state it has gathered.
    EXPECT_EQ(ServiceLocator::require<FetchResultUseCaseProtocol>(), ServiceLocator::require<FetchResultUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<ServerDateRepositoryProtocol>(), ServiceLocator::require<ServerDateRepositoryProtocol>());
    // The counterexample to the lines around it: each request builds another configuration use
    // case, so anything kept in a field of one is not seen by the next caller.
    EXPECT_NE(ServiceLocator::require<ConfigurationUseCaseProtocol>(), ServiceLocator::require<ConfigurationUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<UserDefaultsDataSourceProtocol>(), ServiceLocator::require<UserDefaultsDataSourceProtocol>());
    // Without a window there is no coordinator, which is no wiring error.
    EXPECT_EQ(ServiceLocator::resolve<AppCoordinator>(), nullptr);

    // The launch's consent step makes the vendors the features resolve.
    EXPECT_EQ(ServiceLocator::require<TrackingServiceProtocol>()->atInternetService(), nullptr);
    // Before these two calls atInternetService() is null, as just checked, and resolving
    // AnalyticsDataSourceProtocol stops the process, as the death test below shows. Any test that
    // builds services depending on the vendors therefore has to make both calls first.
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    // The same key that ends the process before the consent step now has to give an object.
    EXPECT_NE(ServiceLocator::require<AnalyticsDataSourceProtocol>(), nullptr);
    EXPECT_NE(ServiceLocator::require<AdjustServiceProtocol>(), nullptr);
    // The container must hand out the tracking service's own Adjust object. A second one made by
    // the registration would not be the one set up by the consent step.
    EXPECT_EQ(ServiceLocator::require<AdjustServiceProtocol>(), ServiceLocator::require<TrackingServiceProtocol>()->adjust());

    // One code store and one queue of code requests; one set of estimation drafts for every screen.
    EXPECT_EQ(ServiceLocator::require<MyQRCodesRepositoryProtocol>(), ServiceLocator::require<MyQRCodesRepositoryProtocol>());
    // A transient registration here would give each screen its own drafts, and an estimation begun
    // on one would be missing on another.
    EXPECT_EQ(ServiceLocator::require<TombraSportsReportEstimGridDraftRepositoryProtocol>(),
              ServiceLocator::require<TombraSportsReportEstimGridDraftRepositoryProtocol>());
    // The sports list: a new presenter each time, without screen, over the one favourite store.
    const auto sports = ServiceLocator::require<SportsPresenter>();
    // The first presenter is held in a local, so it is still alive when the second is built and
    // the two addresses have to differ.
    EXPECT_NE(sports, ServiceLocator::require<SportsPresenter>());
    EXPECT_EQ(sports->view(), nullptr);
    // Asked while view() is still null, so the presenter must be able to answer this before any
    // screen is attached.
    EXPECT_EQ(sports->defaultExpandedSectionNumber(), 3u);
    EXPECT_EQ(ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>(),
              ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>());
}

// Works in two passes over the registered keys. The first looks for a list of names that must be
// present, because the second, which builds whatever is registered, would not notice a key that
// had never been registered at all.
TEST(CompositionRootTest, EveryRegistration_BuildsOnceTheConsentStepRan) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    // Taken after the consent step but before any key is built by the loop below, and kept as a
    // separate list that both passes read.
    const auto keys = ServiceLocator::registeredKeysForTesting();
    // The features joined in the running app are among them.
    for (const char* key : {"MyBetsUseCaseProtocol", "UpdateMyBetsUseCaseProtocol", "CleanObsoleteDataUseCaseProtocol",
                            "BoostedOddsRepositoryProtocol", "BoostedOddsCartRepositoryProtocol",
                            "TombraSportsDraftRepositoryProtocol", "ArjelUseCaseProtocol", "ObsolescenceUseCaseProtocol",
                            "DebugUseCaseProtocol", "BoostedOddsCartUseCaseProtocol", "CartGainUseCaseProtocol",
                            "CartErrorUseCaseProtocol", "CartUseCaseProtocol", "CartBetSlipRepositoryProtocol", "CartTrackingRepositoryProtocol",
                            "MyQRCodesUseCaseProtocol", "TombraSportsPlayGridUseCaseProtocol",
                            "TombraSportsQuickPickRepositoryProtocol", "TombraSportsReportEstimatorUseCaseProtocol",
                            "TombraSportsReportEstimGridUseCaseProtocol", "KOWWebViewPresenter",
                            "KOWTrackingUseCaseProtocol", "AppRatingTrackingUseCaseProtocol",
                            "AppRatingUseCaseProtocol", "AppRatingRepositoryProtocol", "AppRatingTrackingRepositoryProtocol",
                            // The bet-slip area's table: its screens' presenters and what they stand on.
                            "DematUseCaseProtocol", "DematPresenter", "CartPresenter", "CartTypeUseCaseProtocol",
                            "CartTrackingUseCaseProtocol", "ServiceCartRepositoryProtocol", "OfferDBDataSource",
                            "BoostedOddsCartDbDataSourceProtocol", "MyQRCodesPresenter", "MyQRCodesDetailsPresenter",
                            "MyQRCodesTrackingRepositoryProtocol", "MyQRCodesTrackingUseCaseProtocol", "MyQRCodesDataSourceProtocol",
                            "NewBetIndicatorRepositoryProtocol", "NewBetIndicatorDataSourceProtocol",
                            "UserNotificationDataSourceProtocol", "FloatingButtonUseCaseProtocol",
                            "FloatingButtonTrackingRepositoryProtocol", "FloatingButtonTrackingUseCaseProtocol", "FloatingButtonPresenter", "MyBetsPresenter",
                            "MyBetsTrackingUseCaseProtocol", "BetShareUseCaseProtocol"}) {
        // EXPECT and not ASSERT, with the key in the message, so one run reports every missing
        // registration instead of stopping at the first.
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
    // Runs the factory of each registered key, so a newly added registration is covered here
    // without being named anywhere in this test.
    for (const auto& key : keys) {
        // Without a window there is no coordinator, which is no wiring error.
        if (key == "AppCoordinator") continue;
        // A factory that cannot build is reported under its own key, and the loop goes on to the
        // remaining ones.
        EXPECT_TRUE(ServiceLocator::buildsForTesting(key)) << key;
    }
    // Each screen gets presenters and use cases of its own over the one cart in memory.
    EXPECT_NE(ServiceLocator::require<CartPresenter>(), ServiceLocator::require<CartPresenter>());
    // The use cases may be separate objects because the cart itself sits in the repository, which
    // the next line requires to be shared. Were the repository transient too, two screens would
    // each hold a different cart.
    EXPECT_NE(ServiceLocator::require<CartUseCaseProtocol>(), ServiceLocator::require<CartUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>(), ServiceLocator::require<CartRepositoryProtocol>());
}

// Registers each listed module by itself in an emptied container and compares the complete set of
// keys. Both a dropped registration and an extra one fail, so a change to one of these modules has
// to be made in this list as well.
TEST(CompositionRootTest, ShellModules_RegisterTheirRowsAndNothingElse) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    using Keys = std::vector<std::string>;
    // The keys may be written in any readable order, because each list is sorted before the
    // comparison. Only registration is checked here; none of these keys is built.
    const std::vector<std::pair<std::string, Keys>> expected{
        {"CommonDependenciesModule",
         {"CrashlyticsServiceProtocol", "UserAgentDataSourceProtocol", "EnvironmentUseCaseProtocol",
          "UserDefaultsDataSourceProtocol", "SecurityKeyDataSourceProtocol", "MoyaProviderFactory", "AppCoordinator",
          "WebViewTrackingUseCaseProtocol", "ZNTWebViewPresenterProtocol", "ZNTWebViewUseCaseProtocol",
          "ConfigurationUseCaseProtocol", "WidgetConfigRepositoryProtocol", "FirebaseRemoteConfigRepositoryProtocol",
          "FirebaseRemoteConfigDataSourceProtocol", "InfoRepositoryProtocol", "InfoDataSourceProtocol",
          "TrackingServiceProtocol", "AnalyticsDataSourceProtocol", "BatchTrackingDataSourceProtocol",
          "FirebaseAnalyticsServiceProtocol", "AdjustServiceProtocol", "EmailServiceProtocol",
          "BrightnessSystemServiceProtocol", "QueueDispatcherProtocol"}},
        // The desktop adds the server-corrected clock, the same repository seen by the stores.
        {"SplashScreenDependenciesModule",
         {"SplashScreenPresenter", "SplashScreenOrchestrationUseCaseProtocol", "CleanObsoleteDataUseCaseProtocol",
          "ServerDateUseCaseProtocol", "GeoRestrictionUseCaseProtocol", "GeoRestrictionRepositoryProtocol",
          "GeoRestrictionDataSourceProtocol", "FetchResultUseCaseProtocol", "FetchOfferUseCaseProtocol",
          "CheckMaintenanceUseCaseProtocol", "CheckVersionUseCaseProtocol", "CheckMaintenanceRepositoryProtocol",
          "CheckMaintenanceDataSourceProtocol", "ServerDateRepositoryProtocol", "ServerCorrectedTimeProtocol",
          "ServerDateDataSourceProtocol", "FetchPromoPageUseCaseProtocol"}},
        {"ObsolescenceDependenciesModule", {"ObsolescenceUseCaseProtocol", "ObsolescenceRepositoryProtocol"}},
        {"AppUpdateDependenciesModule", {"AppUpdateRepositoryProtocol", "AppUpdateUseCaseProtocol"}},
        {"VersionDependenciesModule", {"VersionCopyToSettingsUseCaseProtocol", "VersionRepositoryProtocol"}},
        {"ArjelDependenciesModule", {"ArjelUseCaseProtocol", "ArjelTrackingRepositoryProtocol"}},
        {"ZNTTabBarDependenciesModule", {"ZNTTabBarPresenterProtocol"}},
        {"PromosDependenciesModule",
         {"PromosDataSourceProtocol", "PromosRepositoryProtocol", "PromosUseCaseProtocol", "PromosPresenter",
          "PromosTrackingUseCaseProtocol", "PromosTrackingRepositoryProtocol"}},
        {"PromosPagesDependenciesModule",
         {"PromosPagesDataSourceProtocol", "PromosPagesRepositoryProtocol", "PromosPagesUseCaseProtocol",
          "PromosPagesTrackingUseCaseProtocol", "PromosPagesTrackingRepositoryProtocol"}},
    };
    // One list of modules serves all the entries. Emptying the container does not touch the module
    // objects, so they can register again at each turn.
    const auto modules = CompositionRoot::makeModules(launch.environment);
    for (const auto& [name, rows] : expected) {
        SCOPED_TRACE(name);
        // Found by name and not by index, so the order of modules stays the concern of the first
        // test alone.
        const auto module = std::find_if(modules.begin(), modules.end(), [&](const auto& m) { return nameOf(*m) == name; });
        // Has to be an ASSERT: the iterator is dereferenced below, which is undefined for end(). A
        // misspelt or removed module therefore ends the test here.
        ASSERT_NE(module, modules.end());
        // Without this the container would still hold the keys of every module registered by the
        // Launch, and later those of the previous entry, and the exact comparison would fail.
        ServiceLocator::resetForTesting();
        (*module)->registerDependencies();
        // The expected rows are const, so a copy is sorted. The container's list is compared
        // without sorting and so has to come in this same order: for AppUpdateDependenciesModule
        // that is AppUpdateRepositoryProtocol, then AppUpdateUseCaseProtocol, since R sorts before
        // U.
        Keys sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(ServiceLocator::registeredKeysForTesting(), sorted);
    }
}

// Complements the key lists above, which say nothing of lifetimes, by resolving the shell's
// services in pairs and comparing the pointers.
TEST(CompositionRootTest, ShellServices_ShareWhatLivesOnceAndBuildTheRestAnew) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    // The one reachability manager is also the user-agent source.
    EXPECT_EQ(ServiceLocator::require<UserAgentDataSourceProtocol>(), ServiceLocator::require<UserAgentDataSourceProtocol>());
    EXPECT_EQ(ServiceLocator::require<ArjelTrackingRepositoryProtocol>(),
              ServiceLocator::require<ArjelTrackingRepositoryProtocol>());
    // Each web page and each tab bar gets a presenter of its own.
    EXPECT_NE(ServiceLocator::require<ZNTWebViewPresenterProtocol>(), ServiceLocator::require<ZNTWebViewPresenterProtocol>());
    EXPECT_NE(ServiceLocator::require<ZNTTabBarPresenterProtocol>(), ServiceLocator::require<ZNTTabBarPresenterProtocol>());
    // One kept promotions list and one set of promotion pages for every screen; the pages'
    // download keeps its failure count for the process.
    EXPECT_EQ(ServiceLocator::require<PromosRepositoryProtocol>(), ServiceLocator::require<PromosRepositoryProtocol>());
    // The use case is new for each caller while the repository beneath it is shared, so the
    // promotions list has to be kept in the repository and not in the use case.
    EXPECT_NE(ServiceLocator::require<PromosUseCaseProtocol>(), ServiceLocator::require<PromosUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<PromosPagesRepositoryProtocol>(), ServiceLocator::require<PromosPagesRepositoryProtocol>());
    EXPECT_EQ(ServiceLocator::require<FetchPromoPageUseCaseProtocol>(), ServiceLocator::require<FetchPromoPageUseCaseProtocol>());
    // Two runs of the splash screen: two chains around the same downloads.
    EXPECT_NE(ServiceLocator::require<SplashScreenPresenter>(), ServiceLocator::require<SplashScreenPresenter>());
    // The orchestration must be as fresh as the presenter that starts it; a shared one would let
    // two runs of the splash screen meet in the same chain.
    EXPECT_NE(ServiceLocator::require<SplashScreenOrchestrationUseCaseProtocol>(),
              ServiceLocator::require<SplashScreenOrchestrationUseCaseProtocol>());
    // Asked a second time, now that splash-screen chains have been built, to show that building
    // them leaves the promo-page download shared.
    EXPECT_EQ(ServiceLocator::require<FetchPromoPageUseCaseProtocol>(), ServiceLocator::require<FetchPromoPageUseCaseProtocol>());
}

// One registration of a wiring table: its key, whether one instance is shared, keys its factory
// resolves itself, keys it must not resolve, and keys the desktop's factory resolves beyond the
// row (each said why where the row is written).
struct TableRow {
    // The name under which the service is registered, without namespace. Rows are written by
    // position, so the order of these fields is part of every table below; a row giving only the
    // key takes the defaults for the rest.
    std::string key;
    // Compared with the registration's own lifetime by expectRows. Leaving it out claims a
    // transient service, not an unknown one.
    bool shared = false;
    // Every key here must be looked up, in any order. In a table checked as whole, an empty list
    // means the factory may look up nothing beyond what the row adds.
    std::vector<std::string> resolves;
    // Of use mainly in tables not checked as whole, where an unlisted lookup passes: naming a key
    // here forbids it. In a whole table every unlisted key fails already.
    std::vector<std::string> avoids;
    // Allowed but not demanded: a factory that stops looking one of these up still passes. The
    // field is read only when the table is checked as whole.
    std::vector<std::string> added;
};

// The keys a key's factory looks up itself, from a fresh container after the consent step; the
// key's own shared instance, if the consent step built it, is built again.
std::vector<std::string> directLookups(Launch& launch, const std::string& key) {
    // Every call starts from an emptied container registered anew from the same environment, so
    // shared instances built while checking one row cannot hide the lookups of the next, and the
    // order of rows in a table has no effect.
    ServiceLocator::resetForTesting();
    CompositionRoot::registerModules(launch.environment);
    // The consent step runs before the observer is installed, so its own lookups are not counted
    // among those of the key under test.
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    // If the consent step has already built this key as a shared instance, building it again would
    // merely return that object; its factory would not run and the list would come back empty.
    ServiceLocator::forgetSharedInstanceForTesting(key);
    std::vector<std::string> lookups;
    // Depth 1 stands for lookups made by the key's own factory; deeper ones come from the
    // factories of its dependencies. For FloatingButtonPresenter, FloatingButtonUseCaseProtocol is
    // recorded, while CartRepositoryProtocol, which that use case's factory asks for, is not.
    ServiceLocator::observeLookupsForTesting([&lookups](const std::string& looked, int depth) {
        if (depth == 1) lookups.push_back(looked);
    });
    // This call is what makes the factory run and fills the list. If the build fails, the test is
    // marked failed and whatever was recorded so far is still returned.
    EXPECT_TRUE(ServiceLocator::buildsForTesting(key));
    // The observer holds a reference to the local vector, so it has to be removed before the
    // function returns; a later lookup would otherwise write into a vector that no longer exists.
    ServiceLocator::observeLookupsForTesting(nullptr);
    return lookups;
}

// Arguments of one call are resolved in the compiler's order, so only presence is asked.
bool containsAll(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
    // Extra entries in seen are ignored; expectRows looks for those separately. With an empty
    // wanted list the answer is true, so a row without dependencies passes this check.
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const std::string& key) { return std::find(seen.begin(), seen.end(), key) != seen.end(); });
}

// Builds the text shown in failure messages. The separator goes before each key except the first,
// so A and B give "A, B", and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

// Every row's dependencies are looked up by its factory; for a whole table (`whole`), nothing
// else is looked up but what the desktop adds to the row.
void expectRows(Launch& launch, const std::vector<TableRow>& rows, bool whole = false) {
    // Each row is checked on its own, in a container that directLookups rebuilds. On return the
    // container holds all modules again, along with what building the last row created.
    for (const auto& row : rows) {
        // Puts the row's key into every failure below, including one raised inside directLookups,
        // which has no message of its own.
        SCOPED_TRACE(row.key);
        const auto lookups = directLookups(launch, row.key);
        // Reads the lifetime from the registration itself rather than comparing two instances, so
        // it works for keys whose types this file does not include.
        EXPECT_EQ(ServiceLocator::isSingletonForTesting(row.key), row.shared);
        EXPECT_TRUE(containsAll(lookups, row.resolves)) << "looked up: " << joined(lookups);
        // Runs for every table, whole or not, so a forbidden lookup is caught even where unlisted
        // ones are tolerated.
        for (const auto& avoided : row.avoids) {
            EXPECT_EQ(std::find(lookups.begin(), lookups.end(), avoided), lookups.end()) << avoided;
        }
        // For a table not checked as whole the row is finished: lookups it does not mention pass
        // unnoticed.
        if (!whole) continue;
        for (const auto& looked : lookups) {
            // A lookup is accepted from either list. For CartErrorUseCaseProtocol,
            // ConfigurationUseCaseProtocol is accepted as a dependency and
            // ServerDateRepositoryProtocol as an addition; any third key would fail, with its name
            // in the message.
            const bool listed = std::find(row.resolves.begin(), row.resolves.end(), looked) != row.resolves.end() ||
                                std::find(row.added.begin(), row.added.end(), looked) != row.added.end();
            EXPECT_TRUE(listed) << "not in the row: " << looked;
        }
    }
}

// Registering the module alone gives the rows' keys and no other.
void expectModuleRegistersOnly(Launch& launch, const std::string& moduleName, const std::vector<TableRow>& rows) {
    // Leaves the container with this one module's registrations, without the consent step. Checks
    // that need the other modules therefore have to come before this call, or register everything
    // again.
    ServiceLocator::resetForTesting();
    for (const auto& module : CompositionRoot::makeModules(launch.environment)) {
        // If no module bears the name, nothing is registered and the comparison below fails
        // against the rows, so a misspelt module name cannot pass.
        if (nameOf(*module) == moduleName) module->registerDependencies();
    }
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row.key);
    // The keys are sorted because the container's list is compared element by element; tables can
    // thus be kept in the order that reads best.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(ServiceLocator::registeredKeysForTesting(), keys) << moduleName;
}

// The bet-slip area's wiring table, row by row: key, one shared
// instance or not, and the dependencies each factory resolves.
TEST(CompositionRootTest, BetSlipArea_RegistersEachServiceUnderItsProtocolWithItsLifetime) {
    // Checks the table twice over: first each row's lifetime and exact lookups with all modules
    // registered, then the module alone for its exact set of keys.
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    // Keys used in several rows get a name of their own, so one spelling serves both the row that
    // registers a service and the rows that depend on it.
    const std::string configuration = "ConfigurationUseCaseProtocol";
    const std::string analytics = "AnalyticsDataSourceProtocol";
    const std::string batch = "BatchTrackingDataSourceProtocol";
    const std::string cartRepository = "CartRepositoryProtocol";
    const std::string boostedCartRepository = "BoostedOddsCartRepositoryProtocol";
    const std::string codesRepository = "MyQRCodesRepositoryProtocol";
    const std::string gain = "CartGainUseCaseProtocol";
    const std::string reminders = "BetSlipNotificationUseCaseProtocol";
    const std::string poolGame = "TombraSportsRepositoryProtocol";
    const std::string validated = "ValidatedBetSlipRepositoryProtocol";
    const std::string newBet = "NewBetIndicatorRepositoryProtocol";
    const std::string liveEvents = "LiveNotificationsEventsUseCaseProtocol";
    const std::string serverDate = "ServerDateRepositoryProtocol";
    // Added by the desktop: the server-corrected now, which the use cases read at each use, and
    // the standard user defaults, a fixed value of the rows that name them.
    const std::vector<std::string> now{serverDate};
    // A plain string, unlike the list above it, because it stands beside other keys in a row, as
    // with the one for UserNotificationDataSourceProtocol.
    const std::string userDefaults = "UserDefaultsDataSourceProtocol";
    // Mind the empty braces before the last list of some rows: they fill the place of the
    // forbidden keys. Without them the desktop's additions would be read as forbidden. The server
    // date also has two roles: MyBetsUseCaseProtocol must look it up and lists it as a dependency,
    // while rows ending in the list above are merely allowed to.
    const std::vector<TableRow> rows{
        {"DematUseCaseProtocol", false, {newBet}},
        {"DematPresenter", false, {"DematUseCaseProtocol"}},
        {"UpdateCartUseCaseProtocol", false, {cartRepository, boostedCartRepository}},
        {"ServiceCartRepositoryProtocol", true, {"ServiceCartRemoteDataSourceProtocol"}},
        {"ServiceCartRemoteDataSourceProtocol", true, {configuration, "MoyaProviderFactory"}},
        // The cart screen's stored cart is kept apart from the computing use case.
        {"CartPresenter", false, {"CartUseCaseProtocol", "BoostedOddsCartUseCaseProtocol", "CartTrackingUseCaseProtocol"},
         {}, {"CartStoreUseCase"}},
        {"CartUseCaseProtocol", false,
         {cartRepository, boostedCartRepository, "CartTypeUseCaseProtocol", gain, "CartErrorUseCaseProtocol",
          codesRepository, reminders, "CartTrackingRepositoryProtocol", configuration, "CombiBoostIncentiveUseCaseProtocol"},
         {}, now},
        {"BoostedOddsCartUseCaseProtocol", false,
         {boostedCartRepository, gain, "CartErrorUseCaseProtocol", codesRepository, reminders,
          "CartTrackingRepositoryProtocol"},
         {}, {serverDate, configuration}},
        {gain, false, {"CombiBoostGridUseCaseProtocol", configuration}},
        {"CartTypeUseCaseProtocol", false, {}},
        {"CartErrorUseCaseProtocol", false, {configuration}, {}, now},
        {"CartTrackingUseCaseProtocol", false, {"CartTrackingRepositoryProtocol", "OddsBettingOfferTrackingUseCaseProtocol"}},
        {boostedCartRepository, true, {"BoostedOddsCartRealmDataSourceProtocol", "BoostedOddsCartDbDataSourceProtocol"}},
        // The cart store reads competitions and sports with the boosted-odds reader.
        {cartRepository, true, {"CartDataSourceProtocol", "OfferDBDataSource"}, {}, {"BoostedOddsCartDbDataSourceProtocol"}},
        {"CartTrackingRepositoryProtocol", false, {analytics, batch}},
        {"CartDataSourceProtocol", false, {}},
        {"BoostedOddsCartRealmDataSourceProtocol", false, {}},
        {"OfferDBDataSource", false, {}},
        {"BoostedOddsCartDbDataSourceProtocol", false, {}},
        {"MyQRCodesPresenter", false, {"MyQRCodesUseCaseProtocol", reminders, "MyQRCodesTrackingUseCaseProtocol"}},
        // The pager also reads the slips' list and the responsible-gambling line.
        {"MyQRCodesDetailsPresenter", false,
         {"MyQRCodesDetailUseCaseProtocol", "MyQRCodesTrackingUseCaseProtocol", "BrightnessSystemServiceProtocol"}, {},
         {"MyQRCodesUseCaseProtocol", configuration}},
        {"MyQRCodesDetailUseCaseProtocol", false,
         {codesRepository, gain, cartRepository, boostedCartRepository, validated, newBet, reminders, poolGame,
          configuration, liveEvents},
         {}, now},
        {"MyQRCodesUseCaseProtocol", false,
         {codesRepository, gain, cartRepository, boostedCartRepository, reminders, poolGame, configuration}, {}, now},
        {reminders, false, {"BetSlipNotificationRepositoryProtocol", codesRepository}, {}, now},
        {"MyQRCodesTrackingUseCaseProtocol", false, {"MyQRCodesTrackingRepositoryProtocol"}},
        {codesRepository, true, {"MyQRCodesDataSourceProtocol", "ServiceCartRemoteDataSourceProtocol", "PrivacyUseCaseProtocol"}},
        {newBet, false, {"NewBetIndicatorDataSourceProtocol"}},
        {"NewBetIndicatorDataSourceProtocol", false, {}, {}, {userDefaults}},
        {"BetSlipNotificationRepositoryProtocol", true, {"UserNotificationDataSourceProtocol"}, {}, {userDefaults}},
        {"MyQRCodesTrackingRepositoryProtocol", false, {analytics, batch, "AdjustServiceProtocol"}},
        {"MyQRCodesDataSourceProtocol", false, {}},
        // The pending reminders are kept in the data folder.
        {"UserNotificationDataSourceProtocol", false, {}, {}, {"LocalNotificationCenter", userDefaults}},
        // The table's queue dispatcher aside: the presenter is handed the main queue itself.
        {"MyBetsPresenter", false,
         {"MyBetsUseCaseProtocol", "MyBetsTrackingUseCaseProtocol", "AppRatingUseCaseProtocol", "BetShareUseCaseProtocol",
          "LiveNotificationsSettingsUseCaseProtocol", "LiveNotificationsTrackingUseCaseProtocol"}},
        {"MyBetsUseCaseProtocol", false,
         {validated, newBet, poolGame, "LivescoreRepositoryProtocol", configuration, liveEvents, serverDate}},
        {"CleanValidatedBetSlipUseCaseProtocol", false, {validated, configuration, serverDate, liveEvents}},
        {"MyBetsTrackingUseCaseProtocol", false, {"MyBetsTrackingRepositoryProtocol"}},
        {"UpdateMyBetsUseCaseProtocol", false, {"MyBetsResultRepositoryProtocol", validated, poolGame, serverDate}},
        {"MyBetsResultRepositoryProtocol", true, {"MyBetsResultSqliteDataSourceProtocol"}},
        {validated, true, {"ValidatedBetSlipRealmDataSourceProtocol"}},
        {"MyBetsTrackingRepositoryProtocol", false, {analytics}},
        // One live-score stream for the whole app: kept shared where the table makes a new one.
        {"LivescoreRepositoryProtocol", true, {"LivescoreFirebaseDataSourceProtocol"}},
        {"ValidatedBetSlipRealmDataSourceProtocol", false, {}},
        {"MyBetsResultSqliteDataSourceProtocol", false, {}},
        {"LivescoreFirebaseDataSourceProtocol", false, {configuration}},
        {"FloatingButtonUseCaseProtocol", false,
         {cartRepository, boostedCartRepository, "CartUseCaseProtocol", "BoostedOddsCartUseCaseProtocol"}},
        {"FloatingButtonTrackingRepositoryProtocol", false, {analytics}},
        {"FloatingButtonPresenter", false, {"FloatingButtonUseCaseProtocol", "FloatingButtonTrackingUseCaseProtocol"}},
        {"FloatingButtonTrackingUseCaseProtocol", false, {"FloatingButtonTrackingRepositoryProtocol"}},
        {"BetSharePresenter", false, {"BetShareUseCaseProtocol", "BetShareTrackingUseCaseProtocol"}},
        // The pool-game share shows the matches' hours by the server's clock.
        {"TombraSportsBetSharePresenter", false, {"BetShareUseCaseProtocol", "BetShareTrackingUseCaseProtocol"}, {},
         {"ServerCorrectedTimeProtocol"}},
        {"BetShareUseCaseProtocol", false, {validated, "ServiceCartRepositoryProtocol", configuration, poolGame}},
        {"BetShareTrackingUseCaseProtocol", false, {"BetShareTrackingRepositoryProtocol"}},
        {"BetShareTrackingRepositoryProtocol", false, {analytics, batch}},
    };
    // Checked as whole: a new dependency in any of these factories fails until its row names it.
    expectRows(launch, rows, true);
    // Registered besides the table: the cart screen's store, the stored slips' repository and the
    // desktop's notification centre, each named in the rows that take them.
    auto registered = rows;
    // These three are added to a copy after the rows were checked, so only their registration is
    // tested here. Their lifetime stays at the default, which makes no claim, since the next check
    // reads nothing but the keys.
    for (const char* extra : {"CartStoreUseCase", "CartBetSlipRepositoryProtocol", "LocalNotificationCenter"}) {
        registered.push_back({extra});
    }
    // Comes last because it empties the container of all other modules, on which many of the rows
    // above depend.
    expectModuleRegistersOnly(launch, "DematDependenciesModule", registered);
}

// The winnings-transfer module's five entries, each new at every resolution, and nothing else.
TEST(CompositionRootTest, WinningsTransfer_RegistersItsFiveEntries) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    // The repository is transient as well, so two of them share state only through
    // UserDefaultsDataSourceProtocol, which an earlier test shows to be a single instance.
    const std::vector<TableRow> rows{
        {"KOWUseCaseProtocol", false, {"KOWRepositoryProtocol"}},
        {"KOWRepositoryProtocol", false, {"UserDefaultsDataSourceProtocol"}},
        {"KOWTrackingUseCaseProtocol", false, {"KOWTrackingRepositoryProtocol"}},
        {"KOWTrackingRepositoryProtocol", false, {"AnalyticsDataSourceProtocol"}},
        {"KOWWebViewPresenter", false,
         {"WebViewTrackingUseCaseProtocol", "BrightnessSystemServiceProtocol", "ZNTWebViewUseCaseProtocol"}},
    };
    // The lifetime check inside covers the "new at every resolution" part: each row leaves shared
    // false, so making one of them a singleton fails here.
    expectRows(launch, rows, true);
    expectModuleRegistersOnly(launch, "KOWDependenciesModule", rows);
}

// The combi-boost module: its data source registered too, and one repository for every use case.
TEST(CompositionRootTest, CombiBoost_RegistersItsTableWithOneSharedRepository) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    const std::string configuration = "ConfigurationUseCaseProtocol";
    // Grid and incentive use cases are built per request but meet in the one repository. The data
    // source is transient, yet the shared repository's factory asks for it only when that
    // repository is built.
    const std::vector<TableRow> rows{
        {"CombiBoostGridPresenter", false, {"CombiBoostGridUseCaseProtocol", configuration}},
        {"CombiBoostGridUseCaseProtocol", false, {"CombiBoostRepositoryProtocol", configuration}},
        {"CombiBoostIncentiveUseCaseProtocol", false, {"CombiBoostRepositoryProtocol", configuration}},
        {"CombiBoostRepositoryProtocol", true, {"CombiBoostDataSourceProtocol"}},
        {"CombiBoostDataSourceProtocol", false, {}},
    };
    expectRows(launch, rows, true);
    expectModuleRegistersOnly(launch, "CombiBoostDependenciesModule", rows);
    // Resolved while only this module is registered. That works because the repository needs just
    // the module's own data source, which looks up nothing; a dependency on another module would
    // break this line as well as the row.
    EXPECT_EQ(ServiceLocator::require<CombiBoostRepositoryProtocol>(), ServiceLocator::require<CombiBoostRepositoryProtocol>());
}

// The markets presenter and its tracking: each dependency of their rows, and no other.
TEST(CompositionRootTest, MatchMarkets_ResolveTheirRowsDependencies) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    // Only the presenter is described here, and the tracking in the second call. The module's full
    // set of keys is not compared, so registrations added beside them do not fail this test.
    const std::vector<TableRow> rows{
        {"MatchPresenter", false,
         {"MatchUseCaseProtocol", "CartUseCaseProtocol", "MatchTrackingUseCaseProtocol", "ArjelUseCaseProtocol",
          "FavoriteMarketTypeUseCaseProtocol", "MarketGroupingUseCaseProtocol", "PromosPagesUseCaseProtocol",
          "PromosPagesTrackingUseCaseProtocol"}},
    };
    // Checked as whole, so a ninth service looked up by the presenter's factory fails until it is
    // entered in the row.
    expectRows(launch, rows, true);
    // Its tap on the regulator notice is tracked through the match tracking.
    expectRows(launch, {{"MatchTrackingUseCaseProtocol", false,
                         {"MatchTrackingRepositoryProtocol", "OddsBettingOfferTrackingUseCaseProtocol",
                          "ArjelTrackingRepositoryProtocol", "FavoriteMarketTypeRepositoryProtocol",
                          "CartRepositoryProtocol"}}},
               true);
}

TEST(CompositionRootTest, PoolGame_RegistersItsTableAndNothingElse) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    const std::string repository = "TombraSportsRepositoryProtocol";
    const std::string tracking = "TombraSportsTrackingUseCaseProtocol";
    // The pool-game repository is transient, while both draft repositories are shared: a grid or
    // an estimation in progress has to be found again by the next screen's use case.
    const std::vector<TableRow> rows{
        {"TombraSportsOpenGridsPresenter", false, {"TombraSportsOpenGridsUseCaseProtocol", tracking}},
        {"TombraSportsOpenGridsUseCaseProtocol", false,
         {repository, "OddsBettingOfferRepositoryProtocol", "ValidatedBetSlipRepositoryProtocol"}},
        {repository, false,
         {"TombraSportsOfferDataSourceProtocol", "TombraSportsResultDataSourceProtocol", "ServerCorrectedTimeProtocol"}},
        {"TombraSportsOfferDataSourceProtocol", false, {}},
        {"TombraSportsResultDataSourceProtocol", false, {}},
        {"TombraSportsTrackingRepositoryProtocol", false,
         {"AnalyticsDataSourceProtocol", "BatchTrackingDataSourceProtocol"}},
        {tracking, false, {"TombraSportsTrackingRepositoryProtocol"}},
        {"TombraSportsMyGridsPresenter", false, {"TombraSportsMyGridsUseCaseProtocol", tracking}},
        {"TombraSportsMyGridsUseCaseProtocol", false,
         {"MyQRCodesRepositoryProtocol", repository, "FetchOfferUseCaseProtocol"}},
        {"TombraSportsMyBetsPresenter", false, {"TombraSportsMyBetsUseCaseProtocol", tracking}},
        {"TombraSportsMyBetsUseCaseProtocol", false,
         {"ValidatedBetSlipRepositoryProtocol", repository, "FetchOfferUseCaseProtocol", "FetchResultUseCaseProtocol",
          "LivescoreRepositoryProtocol", "ConfigurationUseCaseProtocol"}},
        {"TombraSportsPlayGridUseCaseProtocol", false,
         {repository, "TombraSportsDraftRepositoryProtocol", "MyQRCodesRepositoryProtocol",
          "BetSlipNotificationUseCaseProtocol", "TombraSportsQuickPickRepositoryProtocol",
          "TombraSportsTrackingRepositoryProtocol"}},
        {"TombraSportsDraftRepositoryProtocol", true, {"TombraSportsDraftSourceProtocol"}},
        {"TombraSportsDraftSourceProtocol", false, {"ServerCorrectedTimeProtocol"}},
        {"TombraSportsQuickPickRepositoryProtocol", false, {"TombraSportsQuickPickRemoteDataSourceProtocol"}},
        // A plain provider of its own: the factory's secured one is never offered to it.
        {"TombraSportsQuickPickRemoteDataSourceProtocol", false, {"ConfigurationUseCaseProtocol"}, {"MoyaProviderFactory"}},
        {"TombraSportsPlayGridPresenter", false, {"TombraSportsPlayGridUseCaseProtocol", tracking}},
        {"TombraSportsReportEstimatorPresenter", false, {"TombraSportsReportEstimatorUseCaseProtocol", tracking}},
        {"TombraSportsReportEstimatorUseCaseProtocol", false, {repository}},
        {"TombraSportsReportEstimGridPresenter", false, {"TombraSportsReportEstimGridUseCaseProtocol", tracking}},
        {"TombraSportsReportEstimGridUseCaseProtocol", false,
         {repository, "TombraSportsReportEstimGridDraftRepositoryProtocol", "TombraSportsReportEstimGridRepositoryProtocol",
          "TombraSportsDraftRepositoryProtocol"}},
        {"TombraSportsReportEstimGridDraftRepositoryProtocol", true, {}},
        {"TombraSportsReportEstimGridRepositoryProtocol", false, {"TombraSportsReportEstimGridDataSourceProtocol"}},
        {"TombraSportsReportEstimGridDataSourceProtocol", false, {"ConfigurationUseCaseProtocol", "MoyaProviderFactory"}},
        {"TombraSportsResultsPresenter", false, {"TombraSportsResultsUseCaseProtocol", tracking}},
        {"TombraSportsResultsUseCaseProtocol", false, {repository}},
        {"TombraSportsResultedGridPresenter", false, {"TombraSportsResultedGridUseCaseProtocol", tracking}},
        {"TombraSportsResultedGridUseCaseProtocol", false, {repository}},
    };
    // Not checked as whole, so a factory here may look up more than its row says. That is why the
    // quick-pick source names MoyaProviderFactory as forbidden: left unlisted, such a lookup would
    // pass.
    expectRows(launch, rows);
    // The set of keys is exact even though the lookups are not: a registration added to the module
    // has to be given a row.
    expectModuleRegistersOnly(launch, "TombraSportsDependenciesModule", rows);
}

TEST(CompositionRootTest, ShellAndStartUp_ResolveTheServicesTheirTablesName) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    // The rows come from several modules and describe only part of them, so neither extra lookups
    // nor extra keys are reported. For a row with no dependencies, such as
    // AdvertsPreviewIdRepositoryProtocol, what remains checked is that it builds and that its
    // lifetime is as stated.
    expectRows(launch, {
        {"HomeUseCaseProtocol", false,
         {"OddsBettingOfferRepositoryProtocol", "CartRepositoryProtocol", "FavoriteEventsUseCaseProtocol"}},
        {"HomePresenter", false,
         {"HomeUseCaseProtocol", "CartUseCaseProtocol", "HomeTrackingUseCaseProtocol", "BoostedOddsTrackingUseCaseProtocol",
          "FavoriteEventsTogglerUseCaseProtocol", "FavoriteEventsUseCaseProtocol", "FavoriteEventsTrackingUseCaseProtocol",
          "BoostedOddsCartUseCaseProtocol"}},
        {"HomeTrackingUseCaseProtocol", false,
         {"HomeTrackingRepositoryProtocol", "OddsBettingOfferTrackingUseCaseProtocol", "DarkModeUseCaseProtocol",
          "ArjelTrackingRepositoryProtocol"}},
        {"HomeTrackingRepositoryProtocol", false, {"AnalyticsDataSourceProtocol", "BatchTrackingDataSourceProtocol"}},
        {"AdvertsDataSourceProtocol", false, {}},
        {"AdvertsRepositoryProtocol", true, {"AdvertsDataSourceProtocol"}},
        {"AdvertsUseCaseProtocol", false,
         {"AdvertsRepositoryProtocol", "ConfigurationUseCaseProtocol", "ServerDateRepositoryProtocol",
          "OddsBettingOfferRepositoryProtocol", "CartRepositoryProtocol", "AdvertsPreviewIdRepositoryProtocol",
          "VersionRepositoryProtocol", "BoostedOddsRepositoryProtocol", "BoostedOddsCartRepositoryProtocol"}},
        {"AdvertsPreviewIdRepositoryProtocol", true, {}},
        {"SplashScreenPresenter", false,
         {"SplashScreenOrchestrationUseCaseProtocol", "AppRatingUseCaseProtocol", "AppUpdateUseCaseProtocol",
          "TrackingServiceProtocol", "ConfigurationUseCaseProtocol"}},
        {"CheckVersionUseCaseProtocol", false,
         {"AppRatingUseCaseProtocol", "VersionRepositoryProtocol", "ConfigurationUseCaseProtocol"}},
        {"PrivacyRepositoryProtocol", false, {"UserDefaultsDataSourceProtocol", "UserNotificationDataSourceProtocol"}},
        {"CombiBoostIncentiveUseCaseProtocol", false, {"CombiBoostRepositoryProtocol", "ConfigurationUseCaseProtocol"}},
    });
}

// GoogleTest runs suites whose names end in DeathTest before the others, which is why this one
// does not belong to CompositionRootTest.
TEST(CompositionRootDeathTest, Vendors_StopTheProcessWhenResolvedBeforeTheConsentStep) {
    // In this style the child process starts the test binary afresh and runs only this test,
    // instead of continuing from a bare fork, where threads of the parent would be missing and
    // their locks could stay held.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The folder and the launch are made inside the statement, so they exist in the child that
    // dies and not in the test process. The lookup uses resolve, which gives null for a missing
    // coordinator, to show that a vendor asked for too early is fatal even there. The message must
    // match as well, so a death from another cause does not pass.
    EXPECT_DEATH(
        {
            TemporaryDirectory data;
            Launch launch(data.path(), "http://127.0.0.1:9/");
            ServiceLocator::resolve<AnalyticsDataSourceProtocol>();
        },
        "unable to resolve ATInternetService");
}

// Runs two launches over one data folder: the first downloads the offer and saves a cart, the
// second gets an address where nothing answers and must find both again from what the folder
// holds.
TEST(CompositionRootTest, SecondLaunch_WithTheBackendUnreachable_StartsFromTheStoredDatabasesAndCart) {
    // Keeps running to the end of the test. The second launch is cut off by the address it is
    // given, not by stopping this process.
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    // Both values are plain strings declared outside the inner block, so they outlive the first
    // launch and owe nothing to its objects.
    std::string storedEvents;
    std::string cartId;
    {
        // Confined to its own block so that its queue, files and environment are released before
        // the second launch opens the same folder.
        Launch first(data.path(), backend.url());
        const auto downloaded = first.downloadOffer();
        // Nothing later means anything without a stored offer, so a failed download ends the test
        // at this point.
        ASSERT_TRUE(downloaded.isSuccess());
        storedEvents = first.offerEvents();
        // Guards the comparison made after the second launch: two empty strings would be equal and
        // would prove nothing.
        ASSERT_FALSE(storedEvents.empty());
        auto carts = ServiceLocator::require<CartRepositoryProtocol>();
        // The cart goes into the repository first because saveCart takes no argument and saves the
        // one held there. Its date comes from the environment's clock, not directly from the
        // system.
        carts->setCachedCart(std::make_shared<CartDataModel>(CartDataModel::makeNewCart(first.environment.clock->date())));
        ASSERT_TRUE(carts->saveCart().isSuccess());
        // The id is read back through the repository, so it is that of the cart actually held
        // there.
        cartId = carts->getCart()->id;
    }

    Launch second(data.path(), "http://127.0.0.1:9/");
    // The failure has to be delivered through the callback. If the download merely hung,
    // downloadOffer would record a failure of its own after its 60 seconds.
    EXPECT_TRUE(second.downloadOffer().isFailure());
    // A failed download must leave the stored databases as they were: neither emptied nor partly
    // replaced.
    EXPECT_EQ(second.offerEvents(), storedEvents);
    // No cart is set in this launch, so whatever the repository returns has to come from the one
    // saved earlier.
    const auto cart = ServiceLocator::require<CartRepositoryProtocol>()->getCart();
    // An ASSERT, because the next line dereferences the cart.
    ASSERT_NE(cart, nullptr);
    // Comparing ids tells the restored cart from a new one that the repository might have made in
    // its place.
    EXPECT_EQ(cart->id, cartId);
}

}  // namespace
}  // namespace quorva::test
