/*
 * Runs a real MyBetsPresenter over fake data sources and a recording view, keeping the real
 * tracking and live-notification use cases in between. Slip lists are pushed through
 * useCase->slips, a ManualQueue supplies the time, and results are read back from the view's call
 * log, the recorded clicks and screens, and the routes vector. Work the presenter posts to the
 * queue runs when a test advances or drains it, so the usual order is push, advance, then check.
 * Where a check follows a call directly, the work has to happen inside that call.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCase.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsTrackingRepository.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "tests/Support/Fakes/FakeLiveNotificationsRepository.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeAppRatingRepository.h"
#include "tests/Support/Fakes/FakeAppRatingUseCase.h"
#include "tests/Support/Fakes/FakeMyBetsUseCase.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingMyBetsTabView.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsSlipSamples.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

class MyBetsPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Consent starts out granted, so a test about refusal has to switch it off itself.
        privacy->optins.pushAdaptation = OptinState::optin;
        // Three of the seven routes are recorded as text and four are left empty; the share step
        // in BetTapsActionsAndWonRecords depends on its route being absent.
        presenter->setRoutes({[this](std::int64_t eventId) { routes.push_back("live " + std::to_string(eventId)); },
                              {},
                              {},
                              {},
                              [this] { routes.push_back("home"); },
                              [this] { routes.push_back("cookies"); },
                              {}});
        presenter->attachView(&view);
    }

    // Keeps sending order, so comparing the whole vector also catches an extra or misplaced click.
    std::vector<std::string> clickNames() const {
        std::vector<std::string> names;
        for (const auto& click : analytics->clicks) names.push_back(click.name);
        return names;
    }
    long screenHits(const std::string& name) const {
        return std::count_if(analytics->screens.begin(), analytics->screens.end(),
                             [&](const AnalyticsScreenDataModel& screen) { return screen.name == name; });
    }
    std::vector<std::string> screenNames() const {
        std::vector<std::string> names;
        for (const auto& screen : analytics->screens) names.push_back(screen.name);
        return names;
    }
    // Compares the full logged text, arguments included: "showSections 1" counts rebuilds that
    // gave exactly one section.
    long count(const std::string& call) const { return std::count(view.calls.begin(), view.calls.end(), call); }

    // Also supplies the presenter's clock, so advancing it moves the current time and the delayed
    // work together.
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeMyBetsUseCase> useCase = std::make_shared<FakeMyBetsUseCase>();
    // Shared by both tracking repositories, so bet clicks and live-notification clicks land in one
    // ordered list.
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<FakeAppRatingRepository> appRating = std::make_shared<FakeAppRatingRepository>();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>();
    std::shared_ptr<FakeLiveNotificationsRepository> liveNotifications = std::make_shared<FakeLiveNotificationsRepository>();
    std::vector<std::string> routes;
    RecordingMyBetsTabView view;
    // Must stay the last member: its initializer reads the fakes above, and members are built in
    // declaration order. Being last, it is also released first, while the view attached by address
    // and the routes vector its callbacks write to still exist.
    std::shared_ptr<MyBetsPresenter> presenter = std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
        useCase,
        std::make_shared<MyBetsTrackingUseCase>(std::make_shared<MyBetsTrackingRepository>(analytics)),
        std::make_shared<test::FakeAppRatingUseCase>(appRating),
        {},
        queue,
        std::make_shared<LiveNotificationsSettingsUseCase>(liveNotifications, privacy),
        std::make_shared<LiveNotificationsTrackingUseCase>(std::make_shared<LiveNotificationsTrackingRepository>(analytics)),
        queue->clock(),
        "Europe/Paris"});
};

// Its single bet has no result, which keeps the slip out of the "resulted" and "won" filters.
const auto kOngoing = base(oddsSlip("ongoing", BetListType::single, {oddsBet("a")}));
const auto kWon = base(oddsSlip("won", BetListType::combined, {oddsBet("a", OutcomeResult::won), oddsBet("bb", OutcomeResult::won)}));

// The chip is chosen before the view appears, so a filter is already active when the first list
// arrives. The screen hit must still describe that list unfiltered, while the view shows the
// filtered one.
TEST_F(MyBetsPresenterTest, Appearing_ClearsTheFlagAndSendsOneScreenHitWithTheFirstUnfilteredList) {
    presenter->didTouchChipFilter("won");
    presenter->onViewWillAppear();
    EXPECT_EQ(useCase->indicatorClears, 1);
    EXPECT_EQ(useCase->subscriptions, 1);
    useCase->slips.send({kOngoing, kWon});
    // Sent before the queue runs, so two lists are waiting together. The impressions must come
    // from the first, with 2 slips, and the second list must not add another hit.
    useCase->slips.send({kWon});
    queue->advance(1s);

    ASSERT_EQ(screenHits("mes_paris"), 1);
    ASSERT_EQ(analytics->impressions.size(), 1u);
    EXPECT_EQ(analytics->impressions.front().size(), 2u);
    EXPECT_EQ(analytics->impressions.front()[1].format, "2/2");
    // The list itself is filtered: only the won slip, its chip selected and no banner.
    ASSERT_EQ(view.sections.size(), 1u);
    EXPECT_EQ(view.sections.front().model.betSlipId, "won");
    EXPECT_EQ(view.chips.at(2).style, ChipFilterStyle::selected);
    EXPECT_EQ(view.calls.back(), "banner hidden");

    // Each appearance subscribes afresh and is hit again.
    presenter->cancelSubscriptions();
    // The total reaches 2 because a new subscription is entitled to its own hit; the limit of one
    // applies per appearance, not per presenter.
    presenter->onViewWillAppear();
    useCase->slips.send({kOngoing});
    queue->advance(1s);
    EXPECT_EQ(screenHits("mes_paris"), 2);
}

// A tap on the selected chip clears the filter instead of applying it again, so the sections go
// from 2 to 1 and back to 2.
TEST_F(MyBetsPresenterTest, ChipFilter_SecondTapDeselects_AndEachTapIsTracked) {
    presenter->onViewWillAppear();
    useCase->slips.send({kOngoing, kWon});
    queue->advance(1s);
    ASSERT_EQ(view.sections.size(), 2u);
    EXPECT_EQ(view.calls.back(), "banner header");

    presenter->didTouchChipFilter("resulted");
    queue->advance(1s);
    EXPECT_EQ(presenter->filter(), MyBetsFilterUIModel::resulted);
    ASSERT_EQ(view.sections.size(), 1u);
    presenter->didTouchChipFilter("resulted");
    queue->advance(1s);
    EXPECT_EQ(presenter->filter(), std::nullopt);
    EXPECT_EQ(view.sections.size(), 2u);
    // Raw values are case-sensitive, so "Won" matches no filter. It leaves the selection empty and
    // sends no hit, which is why two filter values are expected below after three taps.
    presenter->didTouchChipFilter("Won");
    EXPECT_EQ(presenter->filter(), std::nullopt);

    std::vector<std::string> filterValues;
    for (const auto& screen : analytics->screens) {
        if (screen.name == "filtre_mes_paris") filterValues.push_back(std::get<std::string>(screen.screenCustomVars->front()));
    }
    EXPECT_EQ(filterValues, (std::vector<std::string>{"termines", "tous_les_paris"}));

    // Everything filtered out: the filter's empty text with the chips; nothing stored: no chips.
    presenter->didTouchChipFilter("ongoing");
    useCase->slips.send({kWon});
    queue->advance(1s);
    // The empty view is logged third from the end because two more calls follow it, the last being
    // the banner. Reordering the presenter's view calls breaks this index even if the screen looks
    // the same.
    EXPECT_EQ(view.calls[view.calls.size() - 3], "showEmptyView " + R::string::cart::myBetsEmptyFirstLabelOngoing() + " chips");
    EXPECT_EQ(view.calls.back(), "banner container");
    useCase->slips.send({});
    queue->advance(1s);
    EXPECT_EQ(view.calls[view.calls.size() - 3], "showEmptyView " + R::string::cart::myBetsEmptyFirstLabel() + " nochips");
    EXPECT_TRUE(view.chips.empty());
}

// Live scores can arrive far faster than the list should be rebuilt, so updates within an interval
// are merged and the latest one wins. Three rebuilds over 300 ms mean an interval of about 100 ms.
TEST_F(MyBetsPresenterTest, ABurstOfLiveScores_GivesOneRebuildPerInterval) {
    presenter->onViewWillAppear();
    useCase->slips.send({kOngoing});
    queue->runUntilIdle();
    // The first list is rendered before the burst and accounts for the 1 in the 1 + 3 below.
    ASSERT_EQ(count("showSections 1"), 1);
    for (int i = 0; i < 30; ++i) {
        auto slip = oddsSlip("ongoing", BetListType::single, {oddsBet("a")});
        slip.betList[0].livescore = LivescoreEventDomainModel{LivescoreEventStatus::live, std::to_string(i) + "'", {}, "0-0", {}};
        useCase->slips.send({base(slip)});
        queue->advance(10ms);
    }
    // 300 ms of scores: the first interval's latest, then one per interval.
    EXPECT_EQ(count("showSections 1"), 1 + 3);
    // A further second without updates must add no rebuild, which shows that nothing was left
    // pending after the burst.
    queue->advance(1s);
    EXPECT_EQ(count("showSections 1"), 1 + 3);
    const auto& bet = std::get<MyBetsBetUIModel>(view.sections.front().elementsInsideExpandZone.front().model);
    // Minute 29 is the last update, sent at 290 ms. Finding it here proves that merging drops
    // intermediate scores but not the final one.
    EXPECT_EQ(bet.eventInformation->plain(), "0-0 29'");
    EXPECT_EQ(useCase->subscriptions, 1);
}

// Turning the switch on needs both the privacy consent and the system authorization. If either is
// missing, false is written, an alert explains which one, and no click is sent; the three rounds
// cover each refusal and then success.
TEST_F(MyBetsPresenterTest, SwitchOnWithConsentRefused_TurnsBackOffAndShowsTheCookiesAlert) {
    privacy->optins.pushAdaptation = OptinState::optout;
    // Set by hand because the user's tap moves the switch before the presenter hears of it;
    // otherwise the check that it was turned back off would prove nothing.
    view.switchOn = true;
    presenter->didChangeLiveNotificationsSwitch(true);
    queue->runUntilIdle();
    EXPECT_EQ(liveNotifications->writtenOptins, std::vector<bool>{false});
    EXPECT_EQ(presenter->lastLiveNotificationsOptinCommitedValue(), false);
    EXPECT_FALSE(view.switchOn);
    EXPECT_EQ(view.calls.back(), "alert " + R::string::liveNotifications::alertCookiesTitle());
    EXPECT_TRUE(clickNames().empty());
    view.alertPrimary->action();
    EXPECT_EQ(routes, std::vector<std::string>{"cookies"});

    // The system refusal: the other alert, and the attribute stays off too.
    privacy->optins.pushAdaptation = OptinState::optin;
    liveNotifications->systemAuthorized = false;
    view.switchOn = true;
    presenter->didChangeLiveNotificationsSwitch(true);
    queue->runUntilIdle();
    EXPECT_EQ(liveNotifications->writtenOptins, (std::vector<bool>{false, false}));
    EXPECT_EQ(view.calls.back(), "alert " + R::string::liveNotifications::alertSystemTitle());

    // Allowed: the attribute is on and the click sent.
    liveNotifications->systemAuthorized = true;
    // The queue is not drained after this call, so the write and the click must both be made
    // before it returns. The single "toggle_on" also shows that the two refusals sent no click.
    presenter->didChangeLiveNotificationsSwitch(true);
    EXPECT_EQ(liveNotifications->writtenOptins.back(), true);
    EXPECT_EQ(clickNames(), std::vector<std::string>{"toggle_on"});
}

// The first refresh only learns the stored value, so a switch that was already on is no user
// change and gives no click. A later difference from that known value is counted.
TEST_F(MyBetsPresenterTest, Refresh_CountsAChangeMadeElsewhereOnce) {
    liveNotifications->isOptinLivescore = true;
    presenter->onAppDidBecomeActive();
    queue->runUntilIdle();
    EXPECT_TRUE(view.switchOn);
    EXPECT_TRUE(clickNames().empty());
    liveNotifications->isOptinLivescore = false;
    // Two refreshes are started before the queue runs, so both could see the same change; exactly
    // one "toggle_off" may come out.
    presenter->onAppDidBecomeActive();
    presenter->onAppDidBecomeActive();
    queue->runUntilIdle();
    EXPECT_FALSE(view.switchOn);
    EXPECT_EQ(clickNames(), std::vector<std::string>{"toggle_off"});
}

TEST_F(MyBetsPresenterTest, BetTapsActionsAndWonRecords) {
    presenter->didSelectBet(std::nullopt, MyBetsUIBetStatus::live);
    presenter->didSelectBet(7, MyBetsUIBetStatus::live);
    useCase->availableMatches = {7};
    // Three taps give one route: the first has no event id, and event 7 joins availableMatches
    // only before this third tap.
    presenter->didSelectBet(7, MyBetsUIBetStatus::finishedWithoutResult);
    EXPECT_EQ(routes, std::vector<std::string>{"live 7"});

    presenter->deleteBetSlip("s1", BetSlipType::oddsBetting(BetListType::combined));
    ASSERT_EQ(useCase->deleted.size(), 1u);
    EXPECT_EQ(useCase->deleted.front().second, "s1");
    presenter->didTouchStartBet();
    // No share route: the player is told the action is not available.
    presenter->shareBetSlip("s1", BetSlipType::boostedOdds());
    EXPECT_EQ(view.calls.back(), std::string("snackbar ") + MyBetsPresenter::kNotAvailableMessage);
    EXPECT_EQ(clickNames(), (std::vector<std::string>{"match_live", "delete_all", "commencer_a_parier", "partager"}));
    // Index 1 is the delete click, whose last chapter names the bet type of the combined slip
    // passed above.
    EXPECT_EQ(analytics->clicks[1].chapters.back(), "combine");

    MyBetsBetUIModel bet;
    bet.status = MyBetsUIBetStatus::won;
    presenter->didDisplayBet(bet);
    bet.isOnlyBetInBetSlip = true;
    presenter->didDisplayBet(bet);
    presenter->didDisplaySectionHeader(MyBetsUIResultStatus::lost);
    presenter->didDisplaySectionHeader(MyBetsUIResultStatus::won);
    // Three of the four displays concern a win, yet two writes are expected: a won bet and the
    // header of its slip must not both count blindly.
    EXPECT_EQ(std::count(appRating->writes.begin(), appRating->writes.end(), "setLastBetWonDate"), 2);
}

// A share check whose answer the test gives when it likes.
struct PendingBetShare : BetShareUseCaseProtocol {
    // Holds the latest completion only; a new check replaces it. It has to be filled by a share
    // call before the test invokes it.
    ValidationCompletion pending;
    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string&, const BetSlipType&) override {
        return std::nullopt;
    }
    // Returns without calling the completion, which leaves the check open and lets the test
    // observe the loading popin before answering.
    bool getBetSlipValidationStatus(const std::string&, const BetSlipType&, ValidationCompletion completion) override {
        pending = std::move(completion);
        return true;
    }
};

// Goes through two statuses and two errors that block sharing, each with its own alert title. The
// popin must show before the answer, and the alert must replace it as soon as the completion is
// called.
TEST_F(MyBetsPresenterTest, ShareCheckAnsweredLater_ShowsTheLoadingPopinThenTheResult) {
    auto share = std::make_shared<PendingBetShare>();
    auto withShare = std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
        useCase, std::make_shared<MyBetsTrackingUseCase>(std::make_shared<MyBetsTrackingRepository>(analytics)),
        std::make_shared<test::FakeAppRatingUseCase>(appRating),
        share, queue, nullptr, nullptr, queue->clock(), "Europe/Paris"});
    // The fixture's presenter is attached to this same view but stays idle here, so the logged
    // calls come from withShare.
    withShare->attachView(&view);
    const struct {
        BetShareUseCaseProtocol::ValidationResult answer;
        std::string alertTitle;
    } cases[] = {
        {platform::ok(BetSlipValidationStatus::canceled), R::string::cart::betShareErrorsCanceledTombraSportsTitle()},
        {platform::ok(BetSlipValidationStatus::notValidated), R::string::cart::betShareErrorsPendingTitle()},
        {platform::err(BetShareError::serviceCartNotFound), R::string::cart::betShareErrorsNotfoundTitle()},
        {platform::err(BetShareError::serviceCartOther), R::string::cart::betShareErrorsDefaultTitle()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alertTitle);
        // The same slip id is used in each round, so an answered check must leave the presenter
        // ready to start another.
        withShare->shareBetSlip("p1", BetSlipType::tombraSport("tombra7"));
        EXPECT_EQ(view.calls.back(), "loading");
        share->pending(c.answer);
        EXPECT_EQ(view.calls.back(), "alert " + c.alertTitle);
        EXPECT_EQ(screenNames().back(), "erreur");
        view.alertPrimary->action();
        // rfind with position 0 can match only at the start, so this is a prefix test that ignores
        // the text after "erreur:".
        EXPECT_EQ(clickNames().back().rfind("erreur:", 0), 0u);
    }
}

// Leaves a list update and a refused switch change in flight, then detaches. Neither the waiting
// work nor a later chip tap may reach the view, which the presenter was given as a plain pointer.
TEST_F(MyBetsPresenterTest, NoViewCallAfterDetach) {
    presenter->onViewWillAppear();
    useCase->slips.send({kOngoing});
    presenter->didChangeLiveNotificationsSwitch(true);
    privacy->optins.pushAdaptation = OptinState::optout;
    presenter->didChangeLiveNotificationsSwitch(true);
    // Taken before detachView, so a view call made by the detach itself would fail the test as
    // well.
    const auto before = view.calls.size();
    presenter->detachView();
    queue->advance(1s);
    presenter->didTouchChipFilter("won");
    queue->advance(1s);
    EXPECT_EQ(view.calls.size(), before);
}

}  // namespace
}  // namespace quorva::test
