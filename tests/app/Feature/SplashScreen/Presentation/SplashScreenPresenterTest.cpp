// The splash presenter with a recording view: progress, partners, error view, blocking alerts
// and the route out of the splash with the counters it keeps.
#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/AppRating/Data/AppRatingRepository.h"
#include "tests/Support/Fakes/FakeAppRatingUseCase.h"
#include "app/Feature/SplashScreen/Data/AppUpdateRepository.h"
#include "app/Utils/Resources/R.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/DestinationPrinting.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"
#include "tests/Support/Fakes/RecordingSplashScreenView.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

using namespace test::SplashScreenCall;
using namespace std::chrono_literals;
using Calls = std::vector<test::RecordingSplashScreenView::Record>;
namespace Status = SplashScreenBlockedStatus;

// Drives the splash presenter by hand: the fake orchestration keeps the state handler that the
// presenter passes to start, and the tests call it with the states they want, in the order they
// want. The effects are read from a recording view, from the lists of destinations and exit codes
// that the injected closures fill, and from counters in a key-value store inside a temporary
// directory. A presenter must be started before its handler is called, and a later start replaces
// the handler of the earlier one. The fixture attaches the view to its own presenter; the tests
// that build another one run it without a view.
class FakeOrchestration final : public SplashScreenOrchestrationUseCaseProtocol {
public:
    void start(StateHandler completion) override {
        ++starts;
        handler = std::move(completion);
    }
    // Display text for the view. The version that the routing tests find in the store is the plain
    // "4.2.0".
    std::string appVersionText() const override { return "4.2.0-r17+812"; }
    void startObservingWidgetChanges() override { ++widgetObservations; }

    StateHandler handler;
    int starts = 0;
    int widgetObservations = 0;
};

class SplashScreenPresenterTest : public ::testing::Test {
protected:
    // Runs after all the members have their initial values, so makePresenter can use the
    // orchestration, the store and the configuration here.
    SplashScreenPresenterTest() {
        presenter = makePresenter(true);
        presenter->attachView(&view);
    }

    // The two flags decide which optional closures are set. Without a coordinator, navigate stays
    // empty; without held work, afterNextTabFrame stays empty and the presenter has nothing to
    // defer to. Presenters made here share the fixture's orchestration, store and lists.
    std::shared_ptr<SplashScreenPresenter> makePresenter(bool withCoordinator, bool holdsWorkForTheTabFrame = false) {
        SplashScreenPresenter::Dependencies deps;
        deps.splashScreenUseCase = orchestration;
        deps.appRatingUseCase = std::make_shared<test::FakeAppRatingUseCase>(std::make_shared<AppRatingRepository>(defaults));
        // This data source is a second one over the same store as the fixture's defaults, so a
        // value written through either can be read through the other.
        deps.appUpdateUseCase = std::make_shared<AppUpdateUseCase>(std::make_shared<AppUpdateRepository>(std::make_shared<UserDefaultsDataSource>(store)),
                                                                   std::make_shared<test::FakeVersionRepository>());
        deps.configurationUseCase = configuration.configuration;
        if (withCoordinator) {
            deps.navigate = [this](const AppCoordinatorDestination& destination) { destinations.push_back(destination); };
        }
        // Records the status instead of ending the process, which would take the test run with it.
        deps.exitProcess = [this](int status) { exits.push_back(status); };
        deps.clock = configuration.clock;
        if (holdsWorkForTheTabFrame) {
            // Keeps the work without running it, so a test can look at the counters before and
            // after the frame.
            deps.afterNextTabFrame = [this](std::function<void()> work) { afterTabFrame.push_back(std::move(work)); };
        }
        return std::make_shared<SplashScreenPresenter>(std::move(deps));
    }

    // Writes the list as JSON text under the configuration key, numbered from 1: a count of 2
    // gives logo1 and logo2, and 0 gives an empty array.
    void setPartnerLogos(int count) {
        platform::JsonValue logos = platform::JsonValue::array();
        for (int i = 1; i <= count; ++i) logos.push_back("https://cdn.test/logo" + std::to_string(i) + ".png");
        configuration.setValue("splash_partnerLogos", logos.dump());
    }

    // Both ends are included, so logos(1, 5) is the first five entries written by setPartnerLogos.
    // The address pattern must stay the same in both helpers.
    static std::vector<SplashScreenPartnerUIModel> logos(int from, int to) {
        std::vector<SplashScreenPartnerUIModel> partners;
        for (int i = from; i <= to; ++i) {
            partners.push_back({*platform::Url::fromString("https://cdn.test/logo" + std::to_string(i) + ".png")});
        }
        return partners;
    }

    test::TemporaryDirectory directory;
    // Needs the directory above it, and the defaults below need this store, so the order of these
    // three declarations matters.
    std::shared_ptr<platform::KeyValueStore> store = std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard");
    std::shared_ptr<UserDefaultsDataSource> defaults = std::make_shared<UserDefaultsDataSource>(store);
    test::ConfigurationChain configuration{"https://backend.test/", std::make_shared<test::FakeHttpTransport>(),
                                           std::make_shared<platform::ManualQueue>()};
    std::shared_ptr<FakeOrchestration> orchestration = std::make_shared<FakeOrchestration>();
    std::vector<AppCoordinatorDestination> destinations;
    std::vector<int> exits;
    std::vector<std::function<void()>> afterTabFrame;
    test::RecordingSplashScreenView view;
    // Declared last and so destroyed first, while the view and the lists its closures write to
    // still exist.
    std::shared_ptr<SplashScreenPresenter> presenter;
};

TEST_F(SplashScreenPresenterTest, ProgressMovesTheRingAndTheFetchedConfigurationBringsAtMostFivePartners) {
    // Seven addresses, two more than the row takes. They are set before the fetchConfig step,
    // which is when the list is shown.
    setPartnerLogos(7);
    presenter->start();
    orchestration->handler(SplashScreenState::Progressing{10, std::nullopt});
    orchestration->handler(SplashScreenState::Progressing{25, SplashScreenStep::fetchConfig});
    orchestration->handler(SplashScreenState::Progressing{40, SplashScreenStep::checkMaintenance});
    orchestration->handler(SplashScreenState::Initial{});
    // The partners come right after the 25 of the fetchConfig step and before the 40 of the next
    // one. The first progress has no step and brings no partners, and Initial adds no call at all.
    EXPECT_EQ(view.calls(), (Calls{SetProgress{10}, SetProgress{25}, ShowPartners{logos(1, 5)}, SetProgress{40}}));

    // A second run replaces the row with the list as it is then.
    setPartnerLogos(2);
    orchestration->handler(SplashScreenState::Progressing{25, SplashScreenStep::fetchConfig});
    EXPECT_EQ(view.lastOf<ShowPartners>(), ShowPartners{logos(1, 2)});
    setPartnerLogos(0);
    orchestration->handler(SplashScreenState::Progressing{25, SplashScreenStep::fetchConfig});
    // An empty list still produces a call; without it the two logos of the previous run would stay
    // in the row.
    EXPECT_EQ(view.lastOf<ShowPartners>(), ShowPartners{});
}

// Since neither the session count nor the version is stored, a launch after a failed one is still
// routed as a first launch.
TEST_F(SplashScreenPresenterTest, FailureShowsTheErrorViewAndWritesNothing) {
    presenter->start();
    orchestration->handler(SplashScreenState::Failed{});
    EXPECT_EQ(view.calls(), (Calls{SetLoading{false}}));
    EXPECT_TRUE(destinations.empty());
    EXPECT_EQ(defaults->integerForKey("sessionNumberKey"), 0);
    EXPECT_FALSE(store->string("UpdateBundleShortVersion").has_value());
}

// Neither effect waits for start, which is not called here. Going through both appearance
// callbacks sets the version text once and starts one observation.
TEST_F(SplashScreenPresenterTest, AppearingShowsTheVersionAndStartsTheWidgetObservation) {
    presenter->viewWillAppear();
    presenter->viewDidAppear();
    EXPECT_EQ(view.calls(), (Calls{SetAppVersionText{"4.2.0-r17+812"}}));
    EXPECT_EQ(orchestration->widgetObservations, 1);
}

TEST_F(SplashScreenPresenterTest, StatesOutsideTheAttachedWindowChangeNoView) {
    presenter->start();
    // The presenter stays alive and started; only its view is gone, so progress, failure and a
    // blocking status must all pass without a view call.
    presenter->detachView();
    orchestration->handler(SplashScreenState::Progressing{10, std::nullopt});
    orchestration->handler(SplashScreenState::Failed{});
    orchestration->handler(SplashScreenState::Blocked{Status::GeoRestriction{""}});
    EXPECT_TRUE(view.calls().empty());
    // The handler holds the presenter weakly.
    auto handler = orchestration->handler;
    // Releases the fixture's reference and with it the presenter. The copied handler then has
    // nobody to report to, so Completed, which would otherwise navigate, must add no destination.
    presenter.reset();
    handler(SplashScreenState::Completed{});
    EXPECT_TRUE(destinations.empty());
}

TEST_F(SplashScreenPresenterTest, EachBlockingStatusShowsItsAlertAndItsButtonQuitsOrOpensTheStore) {
    CheckVersionDomainModel rule{CheckVersionAction::force, "12.0", "4.3.0", "Mise à jour", "Une version est là",
                                 "Mettre à jour", "https://store.test/app/42"};
    CheckVersionDomainModel badUrl = rule;
    // The spaces keep this from being a usable address. The alert must still appear with its
    // texts, but its button opens nothing.
    badUrl.url = "pas une adresse";
    struct Case {
        const char* name;
        Status::Status status;
        ShowErrorAlert alert;
        // Empty when the presenter does not quit the app, as for the version rule, whose button
        // opens the store.
        std::vector<int> exitsAfterTap;
        std::optional<OpenURL> opened;
    };
    // Maintenance and geo-restriction take title and button from the app's resources and only the
    // message from the status, even when it is empty. The version rule supplies all three texts
    // itself.
    const std::vector<Case> cases{
        {"maintenance without message", Status::CheckVersionMaintenance{""},
         {R::string::splashScreen::alertTitleMaintenance(), "", R::string::common::done()}, {0}, std::nullopt},
        {"maintenance", Status::CheckVersionMaintenance{"Revenez vite"},
         {R::string::splashScreen::alertTitleMaintenance(), "Revenez vite", R::string::common::done()}, {0}, std::nullopt},
        {"version rule", Status::CheckVersionApp{rule}, {"Mise à jour", "Une version est là", "Mettre à jour"}, {},
         OpenURL{"https://store.test/app/42"}},
        {"version rule with a bad store address", Status::CheckVersionApp{badUrl},
         {"Mise à jour", "Une version est là", "Mettre à jour"}, {}, std::nullopt},
        {"geo-restriction", Status::GeoRestriction{"Pas ici"},
         {R::string::splashScreen::alertTitleGeoRestriction(), "Pas ici", R::string::common::done()}, {0}, std::nullopt},
    };
    // One start serves all the cases, because the fake keeps the handler and it can be called
    // again and again.
    presenter->start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case compares the complete list of calls and exits, so the leftovers of the
        // previous one have to go.
        view.clearCalls();
        exits.clear();
        orchestration->handler(SplashScreenState::Blocked{c.status});
        EXPECT_EQ(view.calls(), (Calls{c.alert}));
        // Stops the test if the alert came without an action, before the next line calls it.
        ASSERT_TRUE(view.lastAlertAction);
        view.lastAlertAction();
        EXPECT_EQ(exits, c.exitsAfterTap);
        // Gives an empty optional when no OpenURL was recorded since the clearing, which is what
        // the bad address expects.
        EXPECT_EQ(view.lastOf<OpenURL>(), c.opened);
        EXPECT_TRUE(destinations.empty());
    }
}

// The stored version decides. None means a first launch: onboarding, a count of 1 and a first
// launch date. A different one, 4.1.0 against 4.2.0, means an update: onboarding flagged as such,
// a count that restarts from 4 to 1 and a cleared crash flag. The same one goes home and only
// raises the count, from 4 to 5.
TEST_F(SplashScreenPresenterTest, CompletionRoutesByTheStoredVersionAndCountsTheSession) {
    struct Case {
        const char* name;
        std::optional<std::string> storedVersion;
        std::int64_t sessionsBefore;
        AppCoordinatorDestination destination;
        std::int64_t sessionsAfter;
        bool setsFirstLaunchDate;
        bool clearsCrashFlag;
    };
    const std::vector<Case> cases{
        {"first launch", std::nullopt, 0, AppDestination::Onboarding{false}, 1, true, false},
        {"updated", std::string("4.1.0"), 4, AppDestination::Onboarding{true}, 1, false, true},
        {"same version", std::string("4.2.0"), 4, AppDestination::Home{}, 5, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, and each completion leaves "4.2.0" behind; without the
        // removal the first-launch case would depend on its place in the table.
        for (const auto& key : {"UpdateBundleShortVersion", "firstLaunchApplicationDateKey"}) store->remove(key);
        destinations.clear();
        if (c.storedVersion) store->setString("UpdateBundleShortVersion", *c.storedVersion);
        defaults->set(c.sessionsBefore, "sessionNumberKey");
        // Set in every case, so that a flag still true afterwards proves it was left alone.
        defaults->set(true, "appHasCrashedKey");
        presenter->start();
        orchestration->handler(SplashScreenState::Completed{});
        EXPECT_EQ(destinations, std::vector<AppCoordinatorDestination>{c.destination});
        EXPECT_EQ(defaults->integerForKey("sessionNumberKey"), c.sessionsAfter);
        // Whatever the route, the current version is stored at the end, so the next launch
        // compares against it.
        EXPECT_EQ(store->string("UpdateBundleShortVersion"), std::optional<std::string>("4.2.0"));
        EXPECT_EQ(defaults->dateForKey("firstLaunchApplicationDateKey").has_value(), c.setsFirstLaunchDate);
        EXPECT_EQ(defaults->boolForKey("appHasCrashedKey"), !c.clearsCrashFlag);
    }
}

// The count is a synced write: on the way home it waits for the tab bar's first frame; on the way
// to the onboarding, which draws no tab bar, it is written at once.
TEST_F(SplashScreenPresenterTest, TheSessionIsCountedAfterTheFirstTabFrame_OnlyOnTheWayHome) {
    struct Case {
        const char* name;
        std::optional<std::string> storedVersion;
        // The count before the held work runs: 4 means that nothing has been written yet, 1 that
        // the restart after an update is already stored.
        std::int64_t countedAtOnce;
    };
    for (const Case& c : {Case{"same version", std::string("4.2.0"), 4}, Case{"updated", std::string("4.1.0"), 1}}) {
        SCOPED_TRACE(c.name);
        afterTabFrame.clear();
        store->setString("UpdateBundleShortVersion", *c.storedVersion);
        defaults->set(std::int64_t{4}, "sessionNumberKey");
        auto deferring = makePresenter(true, true);
        // Puts this presenter's handler into the shared orchestration; the state below then
        // reaches it and not the fixture's presenter.
        deferring->start();
        orchestration->handler(SplashScreenState::Completed{});
        EXPECT_EQ(defaults->integerForKey("sessionNumberKey"), c.countedAtOnce);
        // Plays the part of the tab bar's first frame.
        for (const auto& work : afterTabFrame) work();
        // On the way home the held work raises 4 to 5. After an update the count was already 1 and
        // must stay there, so the session is not counted twice.
        EXPECT_EQ(defaults->integerForKey("sessionNumberKey"), c.countedAtOnce == 4 ? 5 : 1);
    }
}

// With navigate unset there is nowhere to go, but completion must still leave its traces. The
// store is new, so this counts as a first launch and the session number becomes 1.
TEST_F(SplashScreenPresenterTest, WithoutACoordinatorTheCountersAreStillWritten) {
    auto alone = makePresenter(false);
    alone->start();
    orchestration->handler(SplashScreenState::Completed{});
    EXPECT_TRUE(destinations.empty());
    EXPECT_EQ(defaults->integerForKey("sessionNumberKey"), 1);
    EXPECT_EQ(store->string("UpdateBundleShortVersion"), std::optional<std::string>("4.2.0"));
}

}  // namespace
}  // namespace quorva
