// The code list presenter on shared fakes: the sections of each kind of slip, the empty list,
// sharing, the reminder switch and the slip actions, seen through a recording view.
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"

#include "platform/concurrency/ManualQueue.h"

#include "tests/Support/Fakes/FakeMyQRCodesUseCase.h"
#include "tests/Support/Fakes/RecordingBetSlipNotificationUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesTabView.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesTrackingRepository.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Calls = std::vector<RecordingMyQRCodesTabView::Record>;

// Checks what the code list presenter tells its view, its routes and its tracking, without
// building a widget. The real presenter reads slips from a fake use case, and the recording view
// keeps its calls in order, so that tests can compare whole sequences. Loading the list reaches
// the view at once, while answers about reminders and generated codes are delivered through the
// manual queue: such a test first lets the fake answer, then drains the queue, then looks at the
// view.
class MyQRCodesPresenterTest : public ::testing::Test {
protected:
    MyQRCodesPresenterTest() {
        presenter->attachView(&view);
        // The routes are given by position, in the order cart, details, grids, home. Details and
        // grids take the same argument, so swapping them would still compile; the prefix in each
        // string tells them apart.
        presenter->setRoutes({[this] { routes.push_back("cart"); },
                              [this](const std::string& id) { routes.push_back("details:" + id); },
                              [this](const std::string& id) { routes.push_back("grids:" + id); },
                              [this] { routes.push_back("home"); }});
    }

    std::vector<MyQRCodesRowUIModel> rows(const MyQRCodesSection& section) const {
        // Passing true includes the rows of the expand zone. The sections arrive collapsed, and
        // the bets would otherwise be missing from what the checks read.
        std::vector<MyQRCodesRowUIModel> all;
        for (const auto& row : section.elements(true)) all.push_back(row.model);
        return all;
    }
    // Keeps the rows of one type in their order on screen, so index 1 is the second bet. No match
    // gives an empty vector, which is why checks assert the size before they index.
    template <class Row>
    std::vector<Row> rowsOf(const MyQRCodesSection& section) const {
        std::vector<Row> found;
        for (const auto& row : rows(section)) {
            if (const Row* match = std::get_if<Row>(&row)) found.push_back(*match);
        }
        return found;
    }
    MyQRCodesSection onlySection() {
        const auto display = view.lastOf<DisplaySections>();
        if (!display || display->sections.size() != 1) {
            // ASSERT macros need a function that returns void, so the failure is added by hand and
            // an empty section is returned. The caller then stops at its own assertion on the rows
            // before the expand zone.
            ADD_FAILURE() << "one section expected";
            return {};
        }
        return display->sections.front();
    }

    std::shared_ptr<FakeMyQRCodesUseCase> useCase = std::make_shared<FakeMyQRCodesUseCase>();
    std::shared_ptr<RecordingBetSlipNotificationUseCase> reminders = std::make_shared<RecordingBetSlipNotificationUseCase>();
    std::shared_ptr<RecordingMyQRCodesTrackingRepository> tracking = std::make_shared<RecordingMyQRCodesTrackingRepository>();
    std::shared_ptr<platform::ManualQueue> mainQueue = std::make_shared<platform::ManualQueue>();
    // The dependencies are declared above because members are built in order. The time zone
    // decides the hours in the texts: 16:45 UTC on 1 May reads 18h45.
    std::shared_ptr<MyQRCodesPresenter> presenter = std::make_shared<MyQRCodesPresenter>(
        MyQRCodesPresenter::Dependencies{useCase, reminders, std::make_shared<MyQRCodesTrackingUseCase>(tracking), mainQueue, "Europe/Paris"});
    RecordingMyQRCodesTabView view;
    std::vector<std::string> routes;
};

// Each case names a slip, the title and number of inside rows it must give, and a check for its
// own details. What holds for the whole table, such as the notice and the actions, is checked once
// in the loop at the end.
TEST_F(MyQRCodesPresenterTest, Sections_RowsFollowTheKindAndTheNumberOfBets) {
    const platform::Date validity = utc(2024, 5, 1, 16, 45);  // 18h45 in Paris
    struct Case {
        const char* name;
        std::shared_ptr<BaseBetSlipDomainModel> slip;
        MyQRCodesSectionHeaderTitle title;
        std::size_t insideRows;
        std::function<void(const MyQRCodesSection&)> check;
    };
    auto combinedWithoutBoost = oddsSlip(BetListType::combined, exampleBets(), validity, 10);
    // The totals are set on the slip by hand and fit its stake: 10 at odds of 4.62 gives 46.2,
    // shown as 46,20.
    combinedWithoutBoost->combinedTotalOdds = 4.62;
    combinedWithoutBoost->combinedWinningsWithBoost = 46.2;
    auto singleOfThree = oddsSlip(BetListType::single, exampleBets(true), validity);
    // One bet out of three gets its own winnings, so the same section shows both a formatted
    // amount and the "- -" of a bet without one.
    singleOfThree->betList[0].winnings = 21.0;
    singleOfThree->singleTotalWinnings = 53.5;
    auto multiple = oddsSlip(BetListType::multiple, exampleBets(true), validity, 10, 10, 2);
    // Two among three makes three pairs, and three pairs at 10 make 30.
    multiple->multipleTotalStake = 30;
    const std::vector<Case> cases{
        {"single of one bet: a combined-style row, the singular winnings title",
         oddsSlip(BetListType::single, {slipBet(12, 1, 10)}, validity), MyQRCodesSectionHeaderTitle::makeText("Simple (1)"), 1,
         [&](const MyQRCodesSection& s) {
             const auto bet = rowsOf<MyQRCodesCombinedMultipleBetUIModel>(s);
             // Inside a lambda ASSERT returns from the lambda alone, so a failing case does not
             // keep the following ones from running.
             ASSERT_EQ(bet.size(), 1u);
             EXPECT_TRUE(bet[0].isOnlyBetInBetSlip);
             // A no-break space stands before the colon and before the euro sign; an ordinary
             // space in the expected text would not match.
             EXPECT_EQ(bet[0].subtitle.plain(), "N°12 1N2\u00a0: 1");
             EXPECT_EQ(bet[0].odds.plain(), "2,10");
             const auto summary = rowsOf<MyQRCodesSimpleSummaryUIModel>(s);
             ASSERT_EQ(summary.size(), 1u);
             EXPECT_EQ(summary[0].totalStake, "10,00\u00a0€");
             EXPECT_EQ(summary[0].winningsTitle, "Gains potentiels");
             // The slip carries no winnings, and the missing amount shows as a placeholder rather
             // than as zero.
             EXPECT_EQ(summary[0].winnings, "- -");
         }},
        {"single of three bets: rows with their own stake and winnings, the max winnings title", singleOfThree,
         MyQRCodesSectionHeaderTitle::makeText("Simple (3)"), 3,
         [&](const MyQRCodesSection& s) {
             const auto bets = rowsOf<MyQRCodesSimpleBetUIModel>(s);
             ASSERT_EQ(bets.size(), 3u);
             EXPECT_EQ(bets[0].stake, "10,00\u00a0€");
             EXPECT_EQ(bets[0].winnings.plain(), "21,00\u00a0€");
             EXPECT_EQ(bets[1].winnings.plain(), "- -");
             const auto summary = rowsOf<MyQRCodesSimpleSummaryUIModel>(s);
             ASSERT_EQ(summary.size(), 1u);
             EXPECT_EQ(summary[0].totalStake, "22,00\u00a0€");
             // With several bets the title announces a maximum; the single-bet case above keeps
             // the plain title.
             EXPECT_EQ(summary[0].winningsTitle, "Gains potentiels max.");
             EXPECT_EQ(summary[0].winnings, "53,50\u00a0€");
         }},
        {"multiple 2 among 3", multiple, MyQRCodesSectionHeaderTitle::makeText("Multiple"), 3,
         [&](const MyQRCodesSection& s) {
             const auto summary = rowsOf<MyQRCodesMultipleSummaryUIModel>(s);
             ASSERT_EQ(summary.size(), 1u);
             // The 2 is the last argument given to oddsSlip, and the 3 is the number of bets.
             EXPECT_EQ(summary[0].selectedMultipleTypeString, "2 sur 3");
             EXPECT_EQ(summary[0].totalStake, "30,00\u00a0€");
             EXPECT_EQ(summary[0].winnings, "- -");
         }},
        {"combined without combi boost", combinedWithoutBoost, MyQRCodesSectionHeaderTitle::makeText("Combiné"), 2,
         [&](const MyQRCodesSection& s) {
             const auto summary = rowsOf<MyQRCodesCombinedSummaryUIModel>(s);
             ASSERT_EQ(summary.size(), 1u);
             EXPECT_EQ(summary[0].stake, "10,00\u00a0€");
             EXPECT_EQ(summary[0].combinedTotalOdds, "4,62");
             EXPECT_EQ(summary[0].winnings, "46,20\u00a0€");
             EXPECT_FALSE(summary[0].isCombiBoostVisible);
             EXPECT_EQ(summary[0].combiBoostAdditionalWinnings, "- -");
             // The two placeholders differ: the missing amount is written with a space between its
             // dashes, the missing percentage without.
             EXPECT_EQ(summary[0].combiBoostPercent, "--");
             for (const auto& bet : rowsOf<MyQRCodesCombinedMultipleBetUIModel>(s)) EXPECT_FALSE(bet.isOnlyBetInBetSlip);
         }},
        {"boosted odds of one bet: the combined-style row with the boost", boostedSlip({boostedBet(901, 5)}, 17.28, validity),
         MyQRCodesSectionHeaderTitle::boostedOdds(), 1,
         [&](const MyQRCodesSection& s) {
             const auto bet = rowsOf<MyQRCodesCombinedMultipleBetUIModel>(s);
             ASSERT_EQ(bet.size(), 1u);
             ASSERT_TRUE(bet[0].boostedOddsPercentage);
             // 2.88 raised by 20% is 3.456, which rounds to 3,46. The winnings of 17,28 fit the
             // unrounded odds, 5 × 3.456; the rounded ones would give 17,30.
             EXPECT_EQ(bet[0].boostedOddsPercentage->plain(), "+20% = 3,46");
             EXPECT_EQ(bet[0].odds.plain(), "2,88");
             // The odds before the boost stay readable but crossed out, next to the raised ones.
             EXPECT_TRUE(bet[0].odds.runs[0].struckThrough);
             const auto summary = rowsOf<MyQRCodesBoostedOddsSummaryUIModel>(s);
             ASSERT_EQ(summary.size(), 1u);
             EXPECT_EQ(summary[0].stakes, "5,00\u00a0€");
             EXPECT_EQ(summary[0].winnings, "17,28\u00a0€");
         }},
        {"boosted odds of two bets: single rows with stakes", boostedSlip({boostedBet(901, 5), boostedBet(902, 3)}, std::nullopt, validity),
         MyQRCodesSectionHeaderTitle::boostedOdds(), 2,
         [&](const MyQRCodesSection& s) {
             const auto bets = rowsOf<MyQRCodesSimpleBetUIModel>(s);
             ASSERT_EQ(bets.size(), 2u);
             EXPECT_EQ(bets[1].stake, "3,00\u00a0€");
             EXPECT_TRUE(bets[1].boostedOddsPercentage);
             // The slip was built without winnings, yet the title still follows the number of
             // bets: two bets, so "max.".
             EXPECT_EQ(rowsOf<MyQRCodesBoostedOddsSummaryUIModel>(s)[0].winningsTitle, "Gains potentiels max.");
         }},
        {"pool game of one grid: no order, no stake, no restart", poolSlip(1, validity), MyQRCodesSectionHeaderTitle::tombraSport(), 1,
         [&](const MyQRCodesSection& s) {
             const auto grid = rowsOf<MyQRCodesTombraSportBetUIModel>(s);
             ASSERT_EQ(grid.size(), 1u);
             // A lone grid needs no rank, and its stake would only repeat the summary, so both
             // stay empty; with three grids both are filled in.
             EXPECT_EQ(grid[0].order, std::nullopt);
             EXPECT_EQ(grid[0].stake, std::nullopt);
             EXPECT_EQ(grid[0].doubleCount, 1);
             const auto info = rowsOf<MyQRCodesTombraSportGridInfoUIModel>(s);
             ASSERT_EQ(info.size(), 1u);
             EXPECT_EQ(info[0].differenceIdentifier(), "TombraSportGridInfo_POOL-1");
             EXPECT_EQ(info[0].title.runs.size(), 2u) << "the brand word apart";
             EXPECT_EQ(info[0].title.runs[0].text, "Tombra");
             EXPECT_EQ(info[0].gridNumber, 7);
             EXPECT_EQ(info[0].showGridsTitle, "Voir la grille n°7") << "the grid's number, not the count of grids";
             // The more-actions sheet leaves out its restart entry for a pool game, as the view
             // controller's tests check.
             EXPECT_EQ(rowsOf<MyQRCodesActionUIModel>(s)[0].isClonePossible, false);
             EXPECT_EQ(rowsOf<MyQRCodesTombraSportSummaryUIModel>(s)[0].stake, "2,00\u00a0€");
         }},
        {"pool game of three grids: orders and stakes without decimals", poolSlip(3, validity),
         MyQRCodesSectionHeaderTitle::tombraSport(), 3,
         [&](const MyQRCodesSection& s) {
             const auto grids = rowsOf<MyQRCodesTombraSportBetUIModel>(s);
             ASSERT_EQ(grids.size(), 3u);
             // Ranks start at 1, so the grid at index 0 carries 1 and the last one 3.
             for (std::int64_t i = 0; i < 3; ++i) EXPECT_EQ(grids[static_cast<std::size_t>(i)].order, i + 1);
             // A grid row writes whole euros, "2 €", while the summary of the one-grid case writes
             // the same kind of amount as "2,00 €".
             EXPECT_EQ(grids[2].stake, "2\u00a0€");
             EXPECT_EQ(rowsOf<MyQRCodesTombraSportSummaryUIModel>(s)[0].gridsNumber, 3);
             EXPECT_EQ(rowsOf<MyQRCodesTombraSportGridInfoUIModel>(s)[0].showGridsTitle, "Voir la grille n°7");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useCase->slips = {c.slip};
        // The view's log runs on from case to case; clearing it keeps a display from the previous
        // slip from passing for this one.
        view.clearCalls();
        presenter->loadBetSlips();
        // The queue is not drained before this, so the sections must already have been displayed
        // when loadBetSlips() returns.
        const MyQRCodesSection section = onlySection();
        EXPECT_EQ(section.model.title, c.title);
        EXPECT_EQ(section.model.betSlipId, c.slip->id());
        // This holds for a one-bet slip as well. In the controller's own data such a section is
        // marked hidden instead, because there is nothing to fold.
        EXPECT_EQ(section.model.expandState, ExpandState::collapsed);
        EXPECT_EQ(section.model.resultStatus, std::nullopt) << "the code list shows no result";
        EXPECT_EQ(section.elementsInsideExpandZone.size(), c.insideRows);
        // The next line reads the first element, so an empty zone has to stop the test here.
        ASSERT_FALSE(section.elementsBeforeExpandZone.empty());
        EXPECT_EQ(section.elementsBeforeExpandZone[0], MyQRCodesRowElement{QRCodesNoticeUIModel{"À valider avant 01/05 18h45"}});
        ASSERT_EQ(section.elementsAfterExpandZone.size(), 2u) << "the summary, then the actions";
        EXPECT_TRUE(std::holds_alternative<MyQRCodesActionUIModel>(section.elementsAfterExpandZone[1].model));
        c.check(section);
    }
}

TEST_F(MyQRCodesPresenterTest, Appearing_ShowsTheSlipsNewestFirstThenTracksThenSetsTheSwitch) {
    useCase->slips = {oddsSlip(BetListType::single, exampleBets(), utc(2024, 5, 1, 18, 0), 10, 10, 2, "NEW"), poolSlip(2)};
    reminders->state = BetSlipNotificationState::userDisabled;
    presenter->viewWillAppear();
    // The hit is there before the reminder state has been answered, and its number is the count of
    // slips shown.
    EXPECT_EQ(tracking->hits, std::vector<std::string>{"screen:2"});
    reminders->answer();
    mainQueue->runUntilIdle();
    // Exactly two calls: the sections first, then the switch once its state is known.
    ASSERT_EQ(view.calls().size(), 2u);
    const auto display = view.callsOf<DisplaySections>();
    ASSERT_EQ(display.size(), 1u);
    ASSERT_EQ(display[0].sections.size(), 2u);
    EXPECT_EQ(display[0].sections[0].model.betSlipId, "NEW");
    EXPECT_EQ(display[0].sections[1].model.betSlipId, "POOL-1");
    // Reminders turned off by the user put the switch off.
    EXPECT_EQ(view.calls().back(), RecordingMyQRCodesTabView::Record(SetAlertSwitch{false}));

    // No slip left: only the empty view; the screen keeps what it had.
    useCase->slips.clear();
    view.clearCalls();
    presenter->loadBetSlips();
    // The comparison covers the whole log, so an extra DisplaySections with no sections would fail
    // here.
    EXPECT_EQ(view.calls(), Calls{ShowEmptyState{}});
}

TEST_F(MyQRCodesPresenterTest, Share_UsesTheCodeOrGeneratesItFirst) {
    // The presenter hands the bytes on as they are, so they need not form a real picture.
    const std::vector<std::uint8_t> png{1, 2, 3};
    struct Case {
        const char* name;
        bool hasImage;
        std::optional<QRCodeStatus> answer;
        Calls expected;
    };
    // The message takes its amount from the slip and its deadline from the validity, in Paris
    // time.
    const std::string text =
        "Voici mon code de pari Quorva Sport : 10,00\u00a0€. Présentez-le chez votre buraliste avant le 01/05 18h45.";
    // A case without an answer is one where no generation is needed. A failed generation must end
    // in the network alert and share nothing.
    for (const Case& c : {Case{"code already there", true, std::nullopt, {ShareCode{png, text}}},
                          Case{"generated first", false, QRCodeStatus::success, {ShareCode{png, text}}},
                          Case{"generation failed", false, QRCodeStatus::networkFailure, {ShowNoNetworkAlert{}}}}) {
        SCOPED_TRACE(c.name);
        auto slip = oddsSlip(BetListType::combined, exampleBets(), utc(2024, 5, 1, 16, 45));
        if (c.hasImage) slip->setQrCodeImageData(png);
        useCase->slips = {slip};
        // Requests left waiting by an earlier case would otherwise be answered together with this
        // one.
        useCase->pending.clear();
        view.clearCalls();
        tracking->hits.clear();
        presenter->shareBetSlip("SLIP-1");
        if (c.answer) {
            EXPECT_TRUE(view.calls().empty()) << "nothing before the service answers";
            // Bytes come with a success only. The reply then waits on the main queue, so nothing
            // reaches the view until that is drained.
            useCase->answer("SLIP-1", *c.answer, c.answer == QRCodeStatus::success ? std::optional(png) : std::nullopt);
            mainQueue->runUntilIdle();
        }
        EXPECT_EQ(view.calls(), c.expected);
        // The tap is what gets tracked: the hit is the same whether the code was there, was
        // generated or could not be.
        EXPECT_EQ(tracking->hits, std::vector<std::string>{"share:SLIP-1"});
    }
    view.clearCalls();
    // An id that matches no slip ends quietly, with neither a share nor an alert.
    presenter->shareBetSlip("UNKNOWN");
    EXPECT_TRUE(view.calls().empty());
}

TEST_F(MyQRCodesPresenterTest, Share_OnceTheViewHasCopiedItASnackbarSaysSo) {
    const std::vector<std::uint8_t> png{1, 2, 3};
    auto slip = oddsSlip(BetListType::combined, exampleBets(), utc(2024, 5, 1, 16, 45));
    slip->setQrCodeImageData(png);
    useCase->slips = {slip};
    presenter->shareBetSlip("SLIP-1");
    ASSERT_EQ(view.callsOf<ShareCode>().size(), 1u);
    EXPECT_TRUE(view.callsOf<ShowSnackbar>().empty()) << "nothing said before the view has copied";
    // The test plays the view's part here: the controller calls this once the clipboard is filled,
    // and the presenter does not announce the copy by itself.
    presenter->didShare();
    EXPECT_EQ(view.lastOf<ShowSnackbar>(), ShowSnackbar{"Code et message copiés, prêts à coller"});
    EXPECT_EQ(view.calls().size(), 2u);
}

TEST_F(MyQRCodesPresenterTest, Switch_OnWhileTheSystemRefusesShowsThePopupAndTurnsItBackOff) {
    reminders->isAuthorized = false;
    presenter->notificationsSwitchDidChange(true);
    EXPECT_EQ(tracking->hits, std::vector<std::string>{"switch:on"}) << "tracked at once";
    reminders->answer();
    mainQueue->runUntilIdle();
    // The order matters: the popup explains the refusal, then the switch returns to off, because
    // the user's tap had already moved it on.
    EXPECT_EQ(view.calls(), (Calls{ShowNotificationsDisabledPopup{}, SetAlertSwitch{false}}));

    view.clearCalls();
    reminders->isAuthorized = true;
    presenter->notificationsSwitchDidChange(true);
    reminders->answer();
    mainQueue->runUntilIdle();
    // When the system agrees the switch already stands where the user put it, so the view has
    // nothing to correct.
    EXPECT_TRUE(view.calls().empty());

    presenter->notificationsSwitchDidChange(false);
    EXPECT_EQ(reminders->calls, (std::vector<std::string>{"enable", "enable", "disable"}));
    EXPECT_EQ(tracking->hits.back(), "switch:off");

    // An answer that comes after the screen left reaches nothing.
    reminders->isAuthorized = false;
    presenter->notificationsSwitchDidChange(true);
    // The view leaves between the request and its answer, so the pending reply has to cope with
    // having no view when the queue runs it.
    presenter->detachView();
    reminders->answer();
    mainQueue->runUntilIdle();
    EXPECT_TRUE(view.calls().empty());
}

TEST_F(MyQRCodesPresenterTest, Actions_RouteAndTrackOnlyWhatTheUseCaseFound) {
    useCase->slips = {oddsSlip(BetListType::combined, exampleBets(), utc(2024, 5, 1, 16, 45)), poolSlip(1)};
    // Only SLIP-1 can be restarted, so the same call on POOL-1 shows what happens when the use
    // case declines.
    useCase->restartable = {"SLIP-1"};
    presenter->restartFromBetSlip("SLIP-1");
    presenter->restartFromBetSlip("POOL-1");
    presenter->showQRCodeDetails("POOL-1");
    presenter->showQRCodeDetails("GONE");
    presenter->showGrids("POOL-1", "tombra8");
    presenter->startBetting();
    // Navigation does not wait for a success: POOL-1 still leads to the cart and GONE still opens
    // the details.
    EXPECT_EQ(routes, (std::vector<std::string>{"cart", "cart", "details:POOL-1", "details:GONE", "grids:POOL-1", "home"}));
    // The two calls that found nothing leave no hit. The grids hit carries the game's name, while
    // its route carries the slip's id.
    EXPECT_EQ(tracking->hits, (std::vector<std::string>{"restart:SLIP-1", "open:POOL-1", "grids:tombra8"}));

    // Deleting rebuilds the list from what is left.
    tracking->hits.clear();
    view.clearCalls();
    presenter->deleteBetSlip("SLIP-1");
    // The second call finds the slip already gone: it adds no hit, but the list is displayed
    // again, which makes two displays with one section left.
    presenter->deleteBetSlip("SLIP-1");
    EXPECT_EQ(tracking->hits, std::vector<std::string>{"delete:SLIP-1"});
    const auto displays = view.callsOf<DisplaySections>();
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_EQ(displays.back().sections.size(), 1u);
}

}  // namespace
}  // namespace quorva::test
