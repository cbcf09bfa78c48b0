// The general live-score settings over a recording view: the switch's commits, its clicks,
// the pop-ins and the sport asked for, every answer applied on the main queue.
#include "app/Feature/LiveNotifications/Data/LiveNotificationsTrackingRepository.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsGeneralViewModel.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FakeLiveNotificationsRepository.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingLiveNotificationsSettingsCoordinator.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using State = LiveNotificationsGeneralViewState;

// Each test drives the view model by hand: it calls a method, runs the two queues, then reads what
// the recording fakes and the observer kept. Nothing is answered until a queue is run, so a test
// can stop between an answer and its use on the main queue, change the fakes while a load is
// pending, or drop the view model before its answer comes.
class LiveNotificationsGeneralViewModelTest : public ::testing::Test {
protected:
    // The starting player accepts notifications and has the switch stored on. Football offers two
    // types, but only goal_100 is among the stored tags, so a first load counts 1 type on out of
    // 2. Tennis offers none, which covers the empty sport.
    void SetUp() override {
        privacy->optins.pushAdaptation = OptinState::optin;
        repository->defaults = std::vector<LiveNotificationsSportDataModel>{
            {100, "Football", {{"goal", "Buts", "i", true}, {"end", "Fin", "i", true}}}, {600, "Tennis", {}}};
        repository->collections["optin_sports"] = {"goal_100"};
        repository->isOptinLivescore = true;
        // The push client and the notification centre answer on threads of their own.
        repository->callbackQueue = background;
        makeViewModel(std::nullopt);
    }
    // Tests call this again to start another view model over the same fakes, so whatever the
    // repository, analytics and coordinator hold carries over unless the test clears it. The list
    // is emptied again after observing, so a state delivered during the subscription is not
    // counted among the later changes.
    void makeViewModel(std::optional<std::int64_t> sportId) {
        viewModel = std::make_shared<LiveNotificationsGeneralViewModel>(
            sportId, std::make_shared<LiveNotificationsSettingsUseCase>(repository, privacy),
            std::make_shared<LiveNotificationsTrackingUseCase>(std::make_shared<LiveNotificationsTrackingRepository>(analytics)), coordinator, main);
        shown.clear();
        observation = viewModel->observe([this](const State& state) { shown.push_back(state); });
        shown.clear();
    }
    // The answers of the other threads, then the main queue's work.
    void settle() {
        // Work run on one queue may post to the other, so a single pass over each could leave
        // something pending. The loop ends only when both are empty at the same check.
        while (background->pendingCount() || main->pendingCount()) {
            background->runUntilIdle();
            main->runUntilIdle();
        }
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> names;
        for (const auto& click : analytics->clicks) names.push_back(click.name);
        return names;
    }

    std::shared_ptr<platform::ManualQueue> main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> background = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeLiveNotificationsRepository> repository = std::make_shared<FakeLiveNotificationsRepository>();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>();
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingLiveNotificationsSettingsCoordinator> coordinator =
        std::make_shared<RecordingLiveNotificationsSettingsCoordinator>();
    std::shared_ptr<LiveNotificationsGeneralViewModel> viewModel;
    platform::Cancellable observation;
    // States delivered since the last clear, oldest first. Tests use both its size, to prove that
    // nothing was redrawn, and its order.
    std::vector<State> shown;
};

TEST_F(LiveNotificationsGeneralViewModelTest, FirstLoad_ShowsTheSettingsOnceOnTheMainQueue_WithoutClick) {
    viewModel->viewWillAppear();
    // Only the answers run here. They may post to the main queue, but that queue has not run, so
    // the observer must still have seen nothing.
    background->runUntilIdle();
    EXPECT_TRUE(shown.empty()) << "nothing is applied off the main queue";
    settle();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isGeneralToggleOn);
    EXPECT_TRUE(shown[0].shouldShowSportsList);
    ASSERT_EQ(shown[0].sportsModels.size(), 2u);
    // The row counts goal_100 as on and end_100 as off, hence 1 of 2, and one type on is enough
    // for the flag to be true.
    EXPECT_EQ(shown[0].sportsModels[0],
              (LiveNotificationsGeneralSportRowUIModel{100, "Football", R::string::liveNotifications::sportsRowEnableNotificationsCount(1, 2), true}));
    EXPECT_FALSE(shown[0].sportsModels[1].doEnabledNotificationsContainAtLeastOneElement);
    EXPECT_TRUE(clicks().empty());
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].name, "notifications_live");
    // A load alone sets the committed value, without a write or a click. Later loads and commits
    // are judged against it.
    EXPECT_EQ(viewModel->lastCommittedValue(), true);

    // The same answer again redraws nothing.
    viewModel->appDidBecomeActive();
    settle();
    EXPECT_EQ(shown.size(), 1u);
}

// The load comes first to give the switch a committed value of on, and its state is then cleared,
// so the indexes into shown below count from the first commit.
TEST_F(LiveNotificationsGeneralViewModelTest, Commit_ClicksOnSuccessOnly_AndAReloadWritesNothing) {
    viewModel->loadSettings();
    settle();
    shown.clear();

    viewModel->setIsGeneralToggleOn(false);
    settle();
    EXPECT_EQ(repository->writtenOptins, std::vector<bool>{false});
    EXPECT_EQ(clicks(), std::vector<std::string>{"toggle_off"});
    ASSERT_EQ(shown.size(), 2u) << "the switch at once, the list once committed";
    EXPECT_FALSE(shown[0].isGeneralToggleOn);
    EXPECT_TRUE(shown[0].shouldShowSportsList);
    EXPECT_FALSE(shown[1].shouldShowSportsList);

    viewModel->setIsGeneralToggleOn(true);
    settle();
    EXPECT_EQ(repository->writtenOptins, (std::vector<bool>{false, true}));
    EXPECT_EQ(clicks(), (std::vector<std::string>{"toggle_off", "toggle_on"}));
    EXPECT_TRUE(shown.back().shouldShowSportsList);

    // The stored value is now the one just committed, so this load finds no change: the counts
    // stay at two writes and two clicks.
    viewModel->loadSettings();
    settle();
    EXPECT_EQ(repository->writtenOptins.size(), 2u);
    EXPECT_EQ(clicks().size(), 2u);
}

// A refused commit is still written, but as off, and one pop-in tells the player which obstacle to
// lift. The rows differ by obstacle, and the cookies column says which of the two pop-ins is
// expected.
TEST_F(LiveNotificationsGeneralViewModelTest, RefusedCommit_SwitchBackOffWithItsPopIn_NoClick) {
    struct Case {
        const char* name;
        OptinState consent;
        bool systemAuthorized;
        bool cookies;
    };
    // With both obstacles the consent wins: the cookies pop-in.
    const std::vector<Case> cases{{"consent refused", OptinState::optout, true, true},
                                  {"both refused", OptinState::optout, false, true},
                                  {"system refuses", OptinState::optin, false, false}};
    // The fakes are shared by the rows, so their records are emptied, and a new view model starts
    // each row without the committed value of the row before.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        privacy->optins.pushAdaptation = row.consent;
        repository->systemAuthorized = row.systemAuthorized;
        repository->writtenOptins.clear();
        analytics->clicks.clear();
        coordinator->routes.clear();
        makeViewModel(std::nullopt);
        viewModel->loadSettings();
        settle();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_FALSE(shown.back().isGeneralToggleOn) << "a stored on that may not reach the player reads off";

        viewModel->setIsGeneralToggleOn(true);
        settle();
        EXPECT_EQ(repository->writtenOptins, std::vector<bool>{false}) << "a refused check writes off";
        EXPECT_TRUE(clicks().empty());
        const State& last = shown.back();
        EXPECT_FALSE(last.isGeneralToggleOn);
        EXPECT_FALSE(last.shouldShowSportsList);
        // The two expectations are opposites, so exactly one pop-in may be up. With both refused,
        // cookies is true: the cookies pop-in shows and the system one must stay down.
        EXPECT_EQ(last.shouldShowDisabledCookiesNotificationAlert, row.cookies);
        EXPECT_EQ(last.shouldShowDisabledSystemNotificationAlert, !row.cookies);
        EXPECT_EQ(viewModel->lastCommittedValue(), false);

        // The primary button has two effects: it sends the player to the matching route, and it
        // lowers the pop-in's flag, so a later redraw does not show it again.
        if (row.cookies) {
            viewModel->didTouchCookiesAlertPrimary();
        } else {
            viewModel->didTouchSystemAlertPrimary();
        }
        EXPECT_EQ(coordinator->routes, std::vector<std::string>{row.cookies ? "cookies" : "system"});
        EXPECT_FALSE(shown.back().shouldShowDisabledCookiesNotificationAlert || shown.back().shouldShowDisabledSystemNotificationAlert);
    }
}

TEST_F(LiveNotificationsGeneralViewModelTest, ChangeOutside_SeenAtAReload_ClicksOnce) {
    viewModel->loadSettings();
    settle();
    repository->systemAuthorized = false;  // switched off in the phone's settings
    // Both reloads start before either answer is applied, and both will report off. The change
    // from on to off may still be clicked only once.
    viewModel->appDidBecomeActive();
    viewModel->appDidBecomeActive();
    settle();
    EXPECT_EQ(clicks(), std::vector<std::string>{"toggle_off"});
    EXPECT_FALSE(shown.back().isGeneralToggleOn);
    EXPECT_TRUE(repository->writtenOptins.empty()) << "a reload never writes";
}

// The refused consent makes the switch read off, yet the requested sport must open. The request
// waits for the loaded list, so no route exists until the queues run, and it is used up once it
// has opened.
TEST_F(LiveNotificationsGeneralViewModelTest, RequestedSport_OpensOnceLoaded_EvenSwitchedOff_AndOnlyOnce) {
    privacy->optins.pushAdaptation = OptinState::optout;
    makeViewModel(600);
    viewModel->loadSettings();
    EXPECT_TRUE(coordinator->routes.empty());
    settle();
    EXPECT_EQ(coordinator->routes, std::vector<std::string>{"sport 600"});
    viewModel->loadSettings();
    settle();
    EXPECT_EQ(coordinator->routes.size(), 1u);

    // A sport that is not offered is looked for again at each load.
    makeViewModel(7);
    viewModel->loadSettings();
    settle();
    repository->defaults->push_back({7, "Golf", {}});
    viewModel->loadSettings();
    settle();
    EXPECT_EQ(coordinator->routes, (std::vector<std::string>{"sport 600", "sport 7"}));
}

// The loaded list has two sports, so rows 0 and 1 exist. Row 2 is one past the end and -1 is below
// the start; both must be ignored without adding a route.
TEST_F(LiveNotificationsGeneralViewModelTest, RowTaps_OpenTheirSport_OutOfRangeOpensNothing) {
    EXPECT_FALSE(viewModel->getSportConfigurationAtRow(0)) << "nothing loaded";
    viewModel->loadSettings();
    settle();
    viewModel->didTapSportRow(1);
    viewModel->didTapSportRow(2);
    viewModel->didTapSportRow(-1);
    EXPECT_EQ(coordinator->routes, std::vector<std::string>{"sport 600"});
}

TEST_F(LiveNotificationsGeneralViewModelTest, AnAnswerAfterTheScreenWentIsDropped) {
    viewModel->loadSettings();
    // The load's answer is still waiting on the background queue when the last owner lets go.
    // Running the queues afterwards must neither keep the view model alive nor reach the observer.
    viewModel.reset();
    settle();
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace quorva::test
