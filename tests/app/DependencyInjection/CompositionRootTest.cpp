// The composition root over real services in a temporary data folder: the module order, what
// the registrations give, and a second launch with the backend unreachable.
#include "app/Data/Source/Store/RealmConfiguration.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Data/Source/Store/RealmDB.h"
#include "app/DependencyInjection/CompositionRoot.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationChain.h"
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

std::string nameOf(const DependenciesModule& module) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(module).name(), nullptr, nullptr, &status);
    const std::string name = unqualifiedTypeName(status == 0 && demangled ? demangled : typeid(module).name());
    std::free(demangled);
    return name;
}

// One launch's process-wide objects over a data folder, talking to the given backend.
struct Launch {
    Launch(const fs::path& data, const std::string& backendUrl)
        : container(data / "AppGroup"),
          deployment(ConfigurationChain::makeDeployment(backendUrl)),
          standardDefaults(std::make_shared<platform::KeyValueStore>(data / "Preferences", "standard")),
          databases([this]() -> std::optional<std::string> { return container.string(); }) {
        fs::create_directories(container);
        auto loaded = Configurations::load(platform::Bundle::main(), standardDefaults);
        EXPECT_TRUE(loaded.isSuccess());
        configurations = std::move(loaded).value();
        AppEnvironment::Sources sources;
        sources.bundle = &platform::Bundle::main();
        sources.deployment = &deployment;
        sources.configurations = configurations.get();
        sources.standardDefaults = standardDefaults;
        sources.sharedDefaults = std::make_shared<platform::KeyValueStore>(data / "Preferences", "group");
        sources.containerPath = [this]() -> std::optional<std::string> { return container.string(); };
        sources.databases = &databases;
        environment = AppEnvironment::make(queue, sources, nullptr);
        ServiceLocator::resetForTesting();
        RealmDB::resetForTesting();
        RealmDB::setEnvironment({[this] { return RealmConfiguration::configuration(container.string()); }, queue, nullptr});
        CompositionRoot::registerModules(environment);
    }
    ~Launch() {
        ServiceLocator::resetForTesting();
        RealmDB::resetForTesting();
    }

    FetchOfferResult downloadOffer() {
        std::optional<FetchOfferResult> outcome;
        ServiceLocator::require<FetchOfferUseCaseProtocol>()->fetchOffer([&](FetchOfferResult result) { outcome = result; });
        EXPECT_TRUE(queue->runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(60)));
        return outcome.value_or(platform::err(FetchDBDataError::network));
    }

    // The events the stored offer database answers, in order.
    std::string offerEvents() {
        std::string events;
        const auto result = SqliteDbManager::query(databases.offerDatabase(), SqliteDbManager::kOfferName,
                                                   "SELECT event_id, match FROM offer_1n2 ORDER BY event_id", {},
                                                   [&](const SqliteRow& row) {
                                                       events += std::to_string(row.integer("event_id")) + " " +
                                                                 row.text("match") + "\n";
                                                   });
        EXPECT_TRUE(result.isSuccess());
        return events;
    }

    fs::path container;
    DeploymentConfiguration deployment;
    std::shared_ptr<platform::KeyValueStore> standardDefaults;
    std::unique_ptr<Configurations> configurations;
    SqliteDbManager databases;
    std::shared_ptr<testsupport::PumpedQueue> queue = std::make_shared<testsupport::PumpedQueue>();
    AppEnvironment environment;
};

TEST(CompositionRootTest, Modules_ComeInTheirFixedOrder) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    std::vector<std::string> names;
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

TEST(CompositionRootTest, Registrations_GiveTheDelegatesServicesWithTheirLifetimes) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    // Registering builds nothing.
    EXPECT_FALSE(ServiceLocator::hasSharedInstance<TrackingServiceProtocol>());

    // Singletons are shared; transient registrations build anew.
    EXPECT_EQ(ServiceLocator::require<FetchOfferUseCaseProtocol>(), ServiceLocator::require<FetchOfferUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<FetchResultUseCaseProtocol>(), ServiceLocator::require<FetchResultUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<ServerDateRepositoryProtocol>(), ServiceLocator::require<ServerDateRepositoryProtocol>());
    EXPECT_NE(ServiceLocator::require<ConfigurationUseCaseProtocol>(), ServiceLocator::require<ConfigurationUseCaseProtocol>());
    EXPECT_EQ(ServiceLocator::require<UserDefaultsDataSourceProtocol>(), ServiceLocator::require<UserDefaultsDataSourceProtocol>());
    // Without a window there is no coordinator, which is no wiring error.
    EXPECT_EQ(ServiceLocator::resolve<AppCoordinator>(), nullptr);

    // The launch's consent step makes the vendors the features resolve.
    EXPECT_EQ(ServiceLocator::require<TrackingServiceProtocol>()->atInternetService(), nullptr);
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    EXPECT_NE(ServiceLocator::require<AnalyticsDataSourceProtocol>(), nullptr);
    EXPECT_NE(ServiceLocator::require<AdjustServiceProtocol>(), nullptr);
    EXPECT_EQ(ServiceLocator::require<AdjustServiceProtocol>(), ServiceLocator::require<TrackingServiceProtocol>()->adjust());

    // The sports list: a new presenter each time, without screen, over the one favourite store.
    const auto sports = ServiceLocator::require<SportsPresenter>();
    EXPECT_NE(sports, ServiceLocator::require<SportsPresenter>());
    EXPECT_EQ(sports->view(), nullptr);
    EXPECT_EQ(sports->defaultExpandedSectionNumber(), 3u);
    EXPECT_EQ(ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>(),
              ServiceLocator::require<FavoriteCompetitionsRepositoryProtocol>());
}

TEST(CompositionRootTest, EveryRegistration_BuildsOnceTheConsentStepRan) {
    TemporaryDirectory data;
    Launch launch(data.path(), "http://127.0.0.1:9/");
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    const auto keys = ServiceLocator::registeredKeysForTesting();
    // The features joined in the running app are among them.
    for (const char* key : {"MyBetsUseCaseProtocol", "UpdateMyBetsUseCaseProtocol", "CleanObsoleteDataUseCaseProtocol",
                            "BoostedOddsRepositoryProtocol", "BoostedOddsCartRepositoryProtocol",
                            "TombraSportsDraftRepositoryProtocol", "ArjelUseCaseProtocol", "ObsolescenceUseCaseProtocol",
                            "DebugUseCaseProtocol"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
    for (const auto& key : keys) {
        // Without a window there is no coordinator, which is no wiring error.
        if (key == "AppCoordinator") continue;
        EXPECT_TRUE(ServiceLocator::buildsForTesting(key)) << key;
    }
}

TEST(CompositionRootDeathTest, Vendors_StopTheProcessWhenResolvedBeforeTheConsentStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TemporaryDirectory data;
            Launch launch(data.path(), "http://127.0.0.1:9/");
            ServiceLocator::resolve<AnalyticsDataSourceProtocol>();
        },
        "unable to resolve ATInternetService");
}

TEST(CompositionRootTest, SecondLaunch_WithTheBackendUnreachable_StartsFromTheStoredDatabasesAndCart) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    std::string storedEvents;
    std::string cartId;
    {
        Launch first(data.path(), backend.url());
        const auto downloaded = first.downloadOffer();
        ASSERT_TRUE(downloaded.isSuccess());
        storedEvents = first.offerEvents();
        ASSERT_FALSE(storedEvents.empty());
        auto carts = ServiceLocator::require<CartRepositoryProtocol>();
        carts->setCachedCart(std::make_shared<CartDataModel>(CartDataModel::makeNewCart(first.environment.clock->date())));
        ASSERT_TRUE(carts->saveCart().isSuccess());
        cartId = carts->getCart()->id;
    }

    Launch second(data.path(), "http://127.0.0.1:9/");
    EXPECT_TRUE(second.downloadOffer().isFailure());
    EXPECT_EQ(second.offerEvents(), storedEvents);
    const auto cart = ServiceLocator::require<CartRepositoryProtocol>()->getCart();
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->id, cartId);
}

}  // namespace
}  // namespace quorva::test
