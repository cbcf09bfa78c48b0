// The share screen's presenter: the ticket built from each kind of stored slip, the screen and
// share hits, and the alert when no picture comes out.
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenter.h"

#include "app/Utils/Resources/R.h"
#include "tests/Support/RecordingView.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

namespace texts = R::string::betShare;

// One struct per view call, so that the recorder can sort and return the calls by their type.
struct Display {
    BetShareUIModel model;
};
// Empty because the call carries no values; only the fact that it happened counts.
struct Screenshot {};
struct Alert {
    std::string title, message, button;
};

// Turns each protocol call into a record; tests then ask for all calls, for those of one type, or
// for the last of one type.
class RecordingBetShareView final : public BetShareViewProtocol, public RecordingView<Display, Screenshot, Alert> {
public:
    void display(const BetShareUIModel& model) override { record(Display{model}); }
    void shareScreenshot() override { record(Screenshot{}); }
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& button) override {
        record(Alert{title, message, button});
    }
};

// A store of at most one slip. It is returned only when the requested id matches its own, and the
// bet type is ignored, so an empty store and a wrong id look alike to the presenter.
class StoredSlips final : public BetShareUseCaseProtocol {
public:
    std::optional<BaseValidatedBetSlipDomainModel> slip;
    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string& id, const BetSlipType&) override {
        return slip && slip->id() == id ? slip : std::nullopt;
    }
    // Returns false without ever calling the completion, so nothing may wait for an answer from
    // it.
    bool getBetSlipValidationStatus(const std::string&, const BetSlipType&, ValidationCompletion) override { return false; }
};

// Screen and share hits go into one list, labelled and in order of arrival, so a hit of the wrong
// kind shows up as a wrong label. The other two methods leave no trace.
class RecordingTracking final : public BetShareTrackingUseCaseProtocol {
public:
    std::vector<std::pair<std::string, BetShareTrackingModel>> hits;
    void trackBetShareScreen(const BetShareTrackingModel& tracking) override { hits.emplace_back("screen", tracking); }
    void trackBetShareShare(const BetShareTrackingModel& tracking) override { hits.emplace_back("share", tracking); }
    void trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel&) override {}
    void trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel&) override {}
};

// Builds on the shared sample and fixes the fields the ticket prints. The number passed along
// grows with the id's length, so ids "b" and "bb" give 2 and 3 and the bets stay distinct.
OddsBettingValidatedBetDomainModel bet(std::string id, OutcomeResult outcome, std::int64_t stake, std::optional<double> winnings) {
    auto made = oddsBet(id, static_cast<std::int64_t>(id.size()) + 1, outcome);
    made.sportName = "Football";
    made.compName = "Ligue 1";
    made.eventName = "Lens - Lille";
    made.marketLabel = "1/N/2";
    made.selectedOutcome = "Lens";
    made.indexList = 42;
    made.odds = 2.5;
    made.stake = stake;
    made.winnings = winnings;
    return made;
}

// Won singles with a stake of 2 and winnings of 5 each. The ids are "b", "bb", "bbb" and so on,
// and the total follows the count: three singles give 15.
BaseValidatedBetSlipDomainModel singles(std::size_t count) {
    std::vector<OddsBettingValidatedBetDomainModel> bets;
    for (std::size_t i = 0; i < count; ++i) bets.push_back(bet(std::string(i + 1, 'b'), OutcomeResult::won, 2, 5.0));
    auto slip = oddsSlipModel("slip", bets, BetListType::single);
    slip.totalWinnings = 5.0 * static_cast<double>(count);
    return {slip};
}

// The row expected for bet(). The market "1/N/2" comes out with a word joiner, U+2060, after each
// slash, which keeps a line from breaking there; the last escape ends after four digits, so the
// final 2 is the outcome's own character.
BetShareBet details(const std::string& odds = "2,50") {
    return {BetShareBetDetailsUIModel{"Football - Ligue 1 - Lens - Lille - 1/\u2060N/\u20602", "42", "Lens", odds}};
}
// Stake and winnings of one single from singles(); whole amounts are written without decimals.
BetShareBet summary(bool separator) {
    return {BetShareBetSummaryUIModel{texts::summaryStake("2\u00a0€"), texts::winningsShort(), "5\u00a0€", separator}};
}

TEST(BetShareUIModel, EachKindOfSlipGivesItsTicket) {
    // Three singles: a summary after each bet, separators but after the last, no odds line.
    auto three = BetShareUIModel::make(singles(3), BetShareStatus::winLow, "UTC");
    EXPECT_EQ(three.bets, (std::vector<BetShareBet>{details(), summary(true), details(), summary(true), details(), summary(false)}));
    EXPECT_EQ(three.bulletinBetType, texts::typeSimpleMany(3));
    EXPECT_EQ(three.odds, std::nullopt);
    // Three stakes of 2 add up to 6, and three winnings of 5 to 15, which is also the ticket's
    // title.
    EXPECT_EQ(three.stake, (BetShareInfoUIModel{texts::stake(), "6\u00a0€", false}));
    EXPECT_EQ(three.winnings, (BetShareInfoUIModel{texts::winningsMax(), "15\u00a0€", true}));
    // The time zone is passed to make(), so the date does not depend on the machine running the
    // test.
    EXPECT_EQ(three.firstEventDate, texts::dateFirst("01/01/70"));
    EXPECT_EQ(three.title, "15\u00a0€");
    EXPECT_EQ(three.titleCaption, std::nullopt);

    // One single: its odds without footer, the stake with it.
    auto one = BetShareUIModel::make(singles(1), BetShareStatus::inProgress, "UTC");
    // A lone single has no summary row, as its stake and winnings already stand in the ticket's
    // own lines.
    EXPECT_EQ(one.bets, std::vector<BetShareBet>{details()});
    EXPECT_EQ(one.bulletinBetType, texts::typeSimple());
    EXPECT_EQ(one.odds, (BetShareInfoUIModel{texts::odds(), "2,50", false}));
    EXPECT_EQ(one.stake->footerDisplay, true);
    // With one bet the date is given plainly, where several bets have it announced as the first
    // one.
    EXPECT_EQ(one.firstEventDate, texts::date("01/01/70"));
    EXPECT_EQ(one.title, "5\u00a0€");
    // This ticket in progress captions its amount; the winLow one above showed the same kind of
    // title without a caption.
    EXPECT_EQ(one.titleCaption, texts::winnings());

    // Combined with a boost that has no percentage.
    auto combinedSlip = oddsSlipModel("slip", {bet("a", OutcomeResult::won, 0, std::nullopt), bet("bb", OutcomeResult::won, 0, std::nullopt)});
    // Stake, odds and winnings of a combined bet belong to the slip, hence the zero stakes on its
    // bets. The figures agree: 2.5 times 2.5 is 6.25, and 10 times 6.25 is 62.5.
    combinedSlip.combinedStake = 10;
    combinedSlip.combinedTotalOdds = 6.25;
    combinedSlip.totalWinnings = 62.5;
    // The amount must be rounded, not cut: 3.4599999 reads 3,46 and would otherwise read 3,45. The
    // missing percentage becomes "--" in both boost texts.
    combinedSlip.combinedBoost = CombinedBoostDomainModel{std::nullopt, 3.4599999, std::nullopt};
    auto combined = BetShareUIModel::make({combinedSlip}, BetShareStatus::winHigh, "UTC");
    // Two bets give two rows: a combined ticket has no summary between them.
    EXPECT_EQ(combined.bets, (std::vector<BetShareBet>{details(), details()}));
    EXPECT_EQ(combined.bulletinBetType, texts::typeCombined(2));
    EXPECT_EQ(combined.odds, (BetShareInfoUIModel{texts::oddsTotal(), "6,25", true}));
    EXPECT_EQ(combined.winnings, (BetShareInfoUIModel{texts::winnings(), "62,50\u00a0€", true}));
    EXPECT_EQ(combined.boostWinnings, (BetShareInfoUIModel{texts::boostPercent("--"), "3,46\u00a0€", true}));
    EXPECT_EQ(combined.boostHeader, texts::boostHeaderFull("--", "3,46\u00a0€"));

    // Multiple: k among n, no odds line.
    auto multipleSlip = oddsSlipModel("slip", {bet("a", OutcomeResult::won, 0, 1.0), bet("bb", OutcomeResult::won, 0, 1.0),
                                               bet("ccc", OutcomeResult::won, 0, 1.0)},
                                      BetListType::multiple);
    // Two among the three bets listed, which the type text names in that order.
    multipleSlip.multipleType = 2;
    auto multiple = BetShareUIModel::make({multipleSlip}, BetShareStatus::lost, "UTC");
    EXPECT_EQ(multiple.bulletinBetType, texts::typeMultiple(2, 3));
    EXPECT_EQ(multiple.odds, std::nullopt);
    // A lost ticket has no amount to announce, so the title is left out and not written as zero.
    EXPECT_EQ(multiple.title, std::nullopt);
    EXPECT_EQ(multiple.boostWinnings, std::nullopt);
}

TEST(BetShareUIModel, BoostedOddsRowsCarryTheirOutcomesAndBonus_AndTinyWinningsShowThePlaceholder) {
    BoostedOddsValidatedBetSlipDomainModel slip;
    slip.id = "boosted";
    slip.betList = {boostedBetModel("x", 1, OutcomeResult::won), boostedBetModel("y", 2, OutcomeResult::won)};
    // Only the second bet loses its bonus, so the two titles below show the text with and without
    // that ending.
    slip.betList[1].bonusPer.reset();
    // Both end times are cleared; the ticket then has no first date, as checked below.
    slip.betList[0].finTs.reset();
    slip.betList[1].finTs.reset();
    slip.totalWinnings = 0.01;
    auto model = BetShareUIModel::make({slip}, BetShareStatus::winLight, "UTC");
    // Two rows per bet, details at the even indexes and summaries at the odd ones. std::get throws
    // if a row is of the other kind, so the order is checked along with the contents.
    ASSERT_EQ(model.bets.size(), 4u);
    const auto& first = std::get<BetShareBetDetailsUIModel>(model.bets[0].row);
    EXPECT_EQ(first.title, "Football - Ligue 1 - Combi - Lens, Lille - " + texts::boostedOddsBonus(20));
    EXPECT_EQ(first.outcome, "1");
    EXPECT_EQ(std::get<BetShareBetDetailsUIModel>(model.bets[2].row).title, "Football - Ligue 1 - Combi - Lens, Lille");
    EXPECT_FALSE(std::get<BetShareBetSummaryUIModel>(model.bets[3].row).displaySeparator);
    // Winnings of 0.01 keep their line with a placeholder, while the title disappears altogether.
    EXPECT_EQ(model.winnings->value, "- -");
    EXPECT_EQ(model.title, std::nullopt);
    EXPECT_EQ(model.firstEventDate, std::nullopt);
    EXPECT_EQ(model.stake->footerDisplay, false);
    EXPECT_EQ(model.odds, std::nullopt);
}

// GoogleTest builds a new fixture for each test, so hits and recorded calls start empty. The view
// is set in SetUp, before the first load or share.
struct BetSharePresenterTest : ::testing::Test {
    std::shared_ptr<StoredSlips> slips = std::make_shared<StoredSlips>();
    std::shared_ptr<RecordingTracking> tracking = std::make_shared<RecordingTracking>();
    std::shared_ptr<BetSharePresenter> presenter = std::make_shared<BetSharePresenter>(slips, tracking, "UTC");
    std::shared_ptr<RecordingBetShareView> view = std::make_shared<RecordingBetShareView>();
    void SetUp() override { presenter->setView(view); }
};

TEST_F(BetSharePresenterTest, LoadShowsTheTicketThenRecordsTheScreen_AndSkipsMissingOrCancelledSlips) {
    // The store is still empty: no ticket, no alert and no screen hit may come from a slip that
    // cannot be found.
    presenter->load("slip", BetSlipType::oddsBetting(BetListType::single));
    EXPECT_TRUE(view->calls().empty());
    EXPECT_TRUE(tracking->hits.empty());

    auto cancelled = singles(1);
    // Replaces the only bet by a cancelled one under the same id. The slip is found this time and
    // is skipped for its outcome, not for a missing id.
    std::get<OddsBettingValidatedBetSlipDomainModel>(cancelled.slip).betList[0] =
        bet("b", OutcomeResult::canceled, 2, std::nullopt);
    slips->slip = cancelled;
    presenter->load("slip", BetSlipType::oddsBetting(BetListType::single));
    EXPECT_TRUE(view->calls().empty());
    EXPECT_TRUE(tracking->hits.empty());

    slips->slip = singles(2);
    presenter->load("slip", BetSlipType::oddsBetting(BetListType::single));
    const auto shown = view->callsOf<Display>();
    ASSERT_EQ(shown.size(), 1u);
    // The status is not given to load: the presenter has to reach winLow by itself, here for two
    // won singles that return 10 for a stake of 4.
    EXPECT_EQ(shown[0].model, BetShareUIModel::make(singles(2), BetShareStatus::winLow, "UTC"));
    ASSERT_EQ(tracking->hits.size(), 1u);
    // The hit carries the same tracking values as the ticket shown, so the later share can reuse
    // them.
    EXPECT_EQ(tracking->hits[0], std::make_pair(std::string("screen"), shown[0].model.tracking));

    // Without a screen the hit is still recorded.
    view.reset();
    presenter->load("slip", BetSlipType::oddsBetting(BetListType::single));
    // One hit from the load above and one from this load, made after the test let go of its view.
    EXPECT_EQ(tracking->hits.size(), 2u);
}

TEST_F(BetSharePresenterTest, ShareRecordsTheHitBeforeRendering_AndAFailedRenderingShowsTheAlert) {
    // The values are handed in by the caller and must reach the hit unchanged; share loads no
    // slip, and the store is empty here.
    const auto values = BetShareTrackingModel::make(singles(1), BetShareStatus::winMedium);
    presenter->share(values);
    ASSERT_EQ(tracking->hits.size(), 1u);
    EXPECT_EQ(tracking->hits[0], std::make_pair(std::string("share"), values));
    EXPECT_EQ(view->callsOf<Screenshot>().size(), 1u);

    // Called by hand, because the recording view only notes the screenshot request and never
    // reports a result.
    presenter->onShareFailure();
    const auto alert = view->lastOf<Alert>();
    // Stops before the alert is read if none was recorded.
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, R::string::cart::betShareErrorsDefaultTitle());
    EXPECT_EQ(alert->message, R::string::cart::betShareErrorsDefaultBody());
    EXPECT_EQ(alert->button, R::string::common::close());

    view.reset();
    presenter->share(values);
    // The hit does not depend on the rendering: it is counted again once the test has dropped its
    // view.
    EXPECT_EQ(tracking->hits.size(), 2u);
}

}  // namespace
}  // namespace quorva::test
