// The splash screen against the local backend, offscreen: the real start-up checks, server time
// and offer download, through to the hand-over to the coordinator, each blocking state the
// backend can be set to, and a retry after the backend was unreachable.
#include "app/Feature/SplashScreen/Presentation/SplashScreenBuilder.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/AppRating/Data/AppRatingRepository.h"
#include "tests/Support/Fakes/FakeAppRatingUseCase.h"
#include "app/Feature/SplashScreen/Data/AppUpdateRepository.h"
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferRemoteDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultRemoteDataSource.h"
#include "app/Feature/SplashScreen/Data/ServerDateDataSource.h"
#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/RemoteConfigClient.h"
#include "app/Utils/Widget/WidgetReloadUseCaseProtocol.h"
#include "app/Utils/Widget/WidgetTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/TechnicalHitRecorder.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/DestinationPrinting.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

using testsupport::BackendProcess;

// The app's start-up chain on a real transport to a small-profile backend; what these screens do
// not show (adverts, promotion pages, widgets, clean-up) stays quiet.
struct QuietStartupServices final : FetchPromoPageUseCaseProtocol,
                                    WidgetReloadUseCaseProtocol,
                                    WidgetTrackingUseCaseProtocol {
    // Returns nothing and takes no completion, so leaving it empty cannot hold up the chain.
    void scheduleFetch() override {}
    void stopObservingChanges() override {}
    void startObservingChanges() override {}
    void trackWidgetUnInstallations() override {}
    void handleWidgetUrl(const platform::Url&) override {}
};

// The clean-up of stored data is not what these screens show.
struct NoCleanUp final : CleanObsoleteDataUseCaseProtocol {
    void cleanObsoleteData() override {}
};

// One app installation with its own backend, database container and preferences. makeScreen wires
// the start-up chain onto them, show puts the screen in the window, and runUntil drives it while
// the test waits for a destination, an exit or an alert. Qt needs an application object before any
// widget is made; the base is built before the members, and so before the window.
struct SplashWalk : testsupport::WithApplication {
    explicit SplashWalk(const std::string& splashState)
        : backend({"--db-profile", "small", "--splash-state", splashState}),
          stack(backend.url()),
          store(std::make_shared<platform::KeyValueStore>(preferences.path(), "standard")),
          groupStore(std::make_shared<platform::KeyValueStore>(preferences.path(), "group.quorva")),
          manager([this]() -> std::optional<std::string> { return container.path().string(); }),
          tracking(std::make_shared<TechnicalHitTracking>(
              std::make_shared<TechnicalHitRecorder>("0D7E2F0A-5A4B-4C1D-9E8F-0123456789AB"))),
          installQueue(std::make_shared<platform::SerialQueue>("database.install")) {
        // With animations off, what a test reads right after a click or a state change is the
        // final state and not a point in a transition.
        platform::ui::Animations::setEnabled(false);
    }

    // Gives the offer and the result database the same wiring: one manager, one container and one
    // install queue, with the stack's queue beside it. The remote and the local source are the
    // only types that differ.
    template <class Remote, class Local>
    std::shared_ptr<FetchDBRepository> databaseRepository() {
        // The defaults closure holds its own reference to the group store, while the path closure
        // reaches the container through this object, so the walk must outlive the repositories.
        return std::make_shared<FetchDBRepository>(
            std::make_shared<Remote>(tracking, stack.configuration, stack.provider(),
                                     [store = groupStore] { return std::make_shared<UserDefaultsDataSource>(store); },
                                     [] { return false; }),
            std::make_shared<Local>(manager, stack.configuration,
                                    [this]() -> std::optional<std::string> { return container.path().string(); },
                                    installQueue, stack.queue));
    }

    // Builds a new screen and a new chain on each call, but on the same stores, manager and lists.
    // A second screen therefore behaves like the next launch of the same installation and sees the
    // version and the count that the first one stored.
    std::shared_ptr<SplashScreenViewController> makeScreen() {
        auto quiet = std::make_shared<QuietStartupServices>();
        // Shared by the server-date step and both downloads, so they all work from the same time
        // delta.
        auto serverDate = std::make_shared<ServerDateRepository>(
            std::make_shared<ServerDateDataSource>(stack.provider(), stack.configuration), stack.clock);
        auto version = std::make_shared<test::FakeVersionRepository>();
        // The orchestration and the presenter get the same instance, and so the same stored
        // version to compare with.
        auto appUpdate = std::make_shared<AppUpdateUseCase>(std::make_shared<AppUpdateRepository>(std::make_shared<UserDefaultsDataSource>(store)), version);

        SplashScreenCollaborators c;
        auto& o = c.orchestration;
        o.checkVersionUseCase = std::make_shared<CheckVersionUseCase>(nullptr, version, stack.configuration, "17.2");
        o.fetchOfferUseCase = std::make_shared<FetchOfferUseCase>(
            databaseRepository<FetchOfferRemoteDataSource, FetchOfferLocalDataSource>(), stack.configuration, serverDate,
            nullptr, nullptr, nullptr, nullptr, stack.queue);
        o.fetchResultUseCase = std::make_shared<FetchResultUseCase>(
            databaseRepository<FetchResultRemoteDataSource, FetchResultLocalDataSource>(), stack.configuration,
            serverDate, nullptr, stack.queue);
        o.fetchPromoPageUseCase = quiet;
        o.serverDateUseCase = std::make_shared<ServerDateUseCase>(serverDate);
        // Finishes before it returns, so nobody waits for adverts. The empty pointer says that
        // there is nothing left to cancel.
        o.fetchAdverts = [](std::function<void()> completion) {
            completion();
            return std::shared_ptr<Cancellable>();
        };
        o.geoRestrictionUseCase = std::make_shared<GeoRestrictionUseCase>(
            std::make_shared<GeoRestrictionRepository>(
                std::make_shared<GeoRestrictionDataSource>(stack.provider(), stack.configuration, tracking)),
            stack.configuration, tracking);
        o.cleanObsoleteDataUseCase = std::make_shared<NoCleanUp>();
        o.updateTracking = [] {};
        o.analyticsDataSource = std::make_shared<test::RecordingAnalyticsDataSource>();
        o.configurationUseCase = stack.configuration;
        o.remoteConfigClient = std::make_shared<RemoteConfigClient>(stack.client);
        o.appUpdateUseCase = appUpdate;
        o.versionRepository = version;
        o.environmentName = [] { return std::string("PROD"); };
        o.checkMaintenanceUseCase = std::make_shared<CheckMaintenanceUseCase>(
            std::make_shared<CheckMaintenanceRepository>(
                std::make_shared<CheckMaintenanceDataSource>(stack.provider(), stack.configuration)),
            tracking);
        o.widgetReloadUseCase = quiet;
        o.widgetTrackingUseCase = quiet;
        // The same queue that runUntil drives; work posted to another one would not be run by the
        // waits in these tests.
        o.mainQueue = stack.queue;
        o.clock = stack.clock;

        auto& p = c.presenter;
        p.appRatingUseCase = std::make_shared<test::FakeAppRatingUseCase>(
            std::make_shared<AppRatingRepository>(std::make_shared<UserDefaultsDataSource>(store)));
        p.appUpdateUseCase = appUpdate;
        p.configurationUseCase = stack.configuration;
        // Navigation ends here: the destination is noted and no next screen is built, so the
        // splash stays in the window for the checks.
        p.navigate = [this](const AppCoordinatorDestination& destination) { destinations.push_back(destination); };
        p.exitProcess = [this](int status) { exits.push_back(status); };
        p.clock = stack.clock;
        // The screen gets its own ways to open an address and to quit. Both only record, and its
        // exits go into the same list as the presenter's.
        c.services = {[this](const platform::Url& url) { opened.push_back(url.absoluteString()); },
                      [this](int status) { exits.push_back(status); }, nullptr, stack.queue};
        return makeSplashScreen(std::move(c));
    }

    // Shows the screen as the window's root and runs the chain until `done`.
    void show(const std::shared_ptr<SplashScreenViewController>& screen) {
        // A fixed size gives the widgets a real layout, which the simulated clicks need to land on
        // a button.
        window.resize(390, 720);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
    }
    // Two loops have to move together: the stack's queue carries the chain, and Qt's events carry
    // painting, layout and clicks. Qt's pending events are handled before each look at the
    // condition. The limit is 60 seconds, since a walk includes starting up against a real process
    // and installing databases.
    bool runUntil(const std::function<bool()>& done) {
        return stack.queue->runUntil([&] {
            QCoreApplication::processEvents();
            return done();
        }, std::chrono::seconds(60));
    }

    template <class T = QWidget>
    T* find(const char* identifier) {
        // Searches from the window downwards, so it reaches the current screen as well as the
        // alert shown over it.
        return platform::ui::findByAccessibilityIdentifier<T>(&window, identifier);
    }
    // Empty while the label does not exist or is hidden, so a value means that the alert is really
    // on show. That makes it usable as the condition of a wait.
    std::optional<QString> alertTitle() {
        auto* title = window.findChild<QLabel*>("errorAlert.title");
        return title && title->isVisible() ? std::optional<QString>(title->text()) : std::nullopt;
    }

    // The stack takes its address from the backend and both stores take their path from the
    // preferences directory, so these have to be declared before their users.
    BackendProcess backend;
    test::ConfigurationTestStack stack;
    test::TemporaryDirectory container;
    test::TemporaryDirectory preferences;
    std::shared_ptr<platform::KeyValueStore> store;
    std::shared_ptr<platform::KeyValueStore> groupStore;
    SqliteDbManager manager;
    std::shared_ptr<TechnicalHitTracking> tracking;
    std::shared_ptr<platform::SerialQueue> installQueue;
    platform::ui::Window window;
    std::vector<AppCoordinatorDestination> destinations;
    std::vector<int> exits;
    std::vector<std::string> opened;
};

TEST(SplashScreenWalk, AFirstLaunchRunsEveryStepAndHandsOverToTheOnboarding) {
    SplashWalk walk("normal");
    auto screen = walk.makeScreen();
    walk.show(screen);
    // The destination is the last effect waited for; a chain stuck in any step ends here as a
    // failed assertion instead of hanging.
    ASSERT_TRUE(walk.runUntil([&] { return !walk.destinations.empty(); }));
    EXPECT_EQ(walk.destinations, std::vector<AppCoordinatorDestination>{AppDestination::Onboarding{false}});
    EXPECT_EQ(screen->progressView()->progress(), 100);
    // The loading view is still up at the hand-over, so the retry view does not flash before the
    // next screen takes its place.
    EXPECT_TRUE(screen->isLoading());
    EXPECT_EQ(walk.find<QLabel>("vod.evidavozide.splashScreen.appVersion")->text(), "4.2.0-r17+812");
    // An open offer database shows that the download was also installed, not merely that the step
    // was passed.
    EXPECT_TRUE(walk.manager.offerDatabase() != nullptr);
    EXPECT_EQ(walk.store->string("UpdateBundleShortVersion"), std::optional<std::string>("4.2.0"));

    // The next launch of the same version goes home.
    auto second = walk.makeScreen();
    // Replaces the first screen as the window's root, so lookups by identifier would now reach
    // this one.
    walk.show(second);
    // The list still holds the onboarding of the first launch, hence two entries and not one.
    ASSERT_TRUE(walk.runUntil([&] { return walk.destinations.size() == 2; }));
    EXPECT_EQ(walk.destinations.back(), AppCoordinatorDestination{AppDestination::Home{}});
    // The first launch set the count to 1 and this one, with the same stored version, raised it to
    // 2.
    EXPECT_EQ(walk.store->integer("sessionNumberKey"), 2);
}

// The maintenance and geo-restriction buttons quit with status 0. The two version states open the
// store and quit as well, although the presenter alone records no exit for them; here the real
// screen handles the address it is given.
TEST(SplashScreenWalk, EachBlockingStateShowsItsAlertAndItsButtonQuitsOrOpensTheStore) {
    struct Case {
        const char* state;
        std::string title;
        std::vector<int> exitsAfterTap;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"maintenance", R::string::splashScreen::alertTitleMaintenance(), {0}, {}},
        {"geo-refusal", R::string::splashScreen::alertTitleGeoRestriction(), {0}, {}},
        {"blocked", "Mise à jour", {0}, {"https://store.quorva.test/app/quorva-sport"}},
        {"force-update", "Mise à jour", {0}, {"https://store.quorva.test/app/quorva-sport"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is fixed when the backend starts, so each case needs its own walk, which also
        // begins with empty stores.
        SplashWalk walk(c.state);
        auto screen = walk.makeScreen();
        walk.show(screen);
        ASSERT_TRUE(walk.runUntil([&] { return walk.alertTitle().has_value(); }));
        EXPECT_EQ(walk.alertTitle(), QString::fromStdString(c.title));
        // A blocked launch must not get past the splash, not even behind the alert.
        EXPECT_TRUE(walk.destinations.empty());
        EXPECT_TRUE(screen->isLoading()) << "the loading view stays under the alert";
        QTest::mouseClick(walk.find<QAbstractButton>("errorAlert.primaryButton"), Qt::LeftButton);
        // The result is not checked, because the comparison below fails with the actual list if no
        // exit came.
        walk.runUntil([&] { return !walk.exits.empty(); });
        EXPECT_EQ(walk.exits, c.exitsAfterTap);
        // Compared after the exit has been seen, so an address opened on the way to quitting is
        // already in the list.
        EXPECT_EQ(walk.opened, c.opened);
    }
}

TEST(SplashScreenWalk, AnUnreachableBackendShowsTheRetryWhichCompletesOnceItAnswers) {
    SplashWalk walk("unreachable");
    auto screen = walk.makeScreen();
    walk.show(screen);
    // Loading ends here through the failure path: a completed walk keeps the loading view, as the
    // first test shows.
    ASSERT_TRUE(walk.runUntil([&] { return !screen->isLoading(); }));
    auto* retry = walk.find<QAbstractButton>("vod.evidavozide.splashScreen.retry");
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisible());
    EXPECT_FALSE(walk.find("vod.evidavozide.splashScreen.loadingView")->isVisible());
    // The ring stops where the chain did, at 10. In the presenter's test the fetched configuration
    // comes with 25, so this run did not get that far.
    EXPECT_EQ(screen->progressView()->progress(), 10);

    platform::HttpRequest request;
    request.method = platform::HttpMethod::post;
    std::string base = walk.backend.url();
    // The address may end with a slash and the path below begins with one, so one of them goes.
    // The test for empty comes first because back() must not be called on an empty string.
    if (!base.empty() && base.back() == '/') base.pop_back();
    // The backend must answer this path even while it plays unreachable, otherwise the wait for
    // status 200 below could not end.
    request.url = base + "/_admin/splash-state?state=normal";
    bool switched = false;
    walk.stack.transport->send(request, walk.stack.queue, [&](platform::HttpResult result) {
        switched = result.isSuccess() && result.value().statusCode == 200;
    });
    // The switch has to be confirmed before the retry; a click too early would meet the
    // unreachable state again.
    ASSERT_TRUE(walk.runUntil([&] { return switched; }));

    QTest::mouseClick(retry, Qt::LeftButton);
    // The click is delivered inside mouseClick, so the loading view must be back before the queue
    // runs again.
    EXPECT_TRUE(screen->isLoading());
    ASSERT_TRUE(walk.runUntil([&] { return !walk.destinations.empty(); }));
    // The failed attempt stored no version, so the successful retry still counts as a first launch
    // and not as an update.
    EXPECT_EQ(walk.destinations, std::vector<AppCoordinatorDestination>{AppDestination::Onboarding{false}});
}

}  // namespace
}  // namespace quorva
