/*
 * Checks how the presenter turns bet slips into list sections and styled text, with the clock held
 * at a fixed time. Most tests build sample slips, pass them through makeSections, and read the
 * rows placed before, inside and after the expand zone. Two free helpers reduce those rows to
 * short strings, so that a whole layout can be compared in one line. The remaining checks call the
 * text-making functions directly and compare both the plain text and the style or offset of its
 * runs.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FakeMyBetsUseCase.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsSlipSamples.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

using namespace std::chrono;

// 2026-03-10 14:00 in Paris (UTC+1).
const platform::Date kNow = platform::Date{} + seconds(1773147600);

class MyBetsListBuildingTest : public ::testing::Test {
protected:
    // Must stay above the presenter, whose initialiser takes it.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
    // The zone is passed in explicitly, and the expected hours below are Paris hours. The
    // dependencies left null are ones these tests do not need; a test that reaches further has to
    // supply them.
    std::shared_ptr<MyBetsPresenter> presenter = std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
        std::make_shared<FakeMyBetsUseCase>(), nullptr, nullptr, {}, nullptr, nullptr, nullptr, clock, "Europe/Paris"});

    // Runs one slip without a filter and expects exactly one section. On an empty result it
    // returns a blank section, because front() on an empty vector is undefined and EXPECT does not
    // stop the function.
    MyBetsSection only(const BaseValidatedBetSlipDomainModel& slip) {
        const auto result = presenter->makeSections({slip}, std::nullopt);
        EXPECT_EQ(result.sections.size(), 1u);
        return result.sections.empty() ? MyBetsSection{} : result.sections.front();
    }
};

// Writes one word per row, in row order. Each word ends with a space except "actions", so a usual
// tail reads "summary actions" and expected strings must follow that spacing.
std::string kinds(const std::vector<MyBetsRowElement>& rows) {
    std::string text;
    for (const auto& row : rows) {
        text += std::visit(
            [](const auto& model) -> std::string {
                using M = std::decay_t<decltype(model)>;
                if constexpr (std::is_same_v<M, MyBetsBetUIModel>) return model.isOnlyBetInBetSlip ? "bet(only) " : "bet ";
                if constexpr (std::is_same_v<M, MyBetsSingleBetUIModel>) return "single ";
                if constexpr (std::is_same_v<M, MyBetsActionsUIModel>) return "actions";
                if constexpr (std::is_same_v<M, MyQRCodesTombraSportGridInfoUIModel>) return "grid ";
                // The remaining row types all land here, so this string does not tell one summary
                // from another; winningsTitle() does that.
                return "summary ";
            },
            row.model);
    }
    return text;
}

// Returns the title of the first summary row that has one. The pool game summary is not among the
// four types tried, so such a section gives "none".
std::string winningsTitle(const MyBetsSection& section) {
    for (const auto& row : section.elementsAfterExpandZone) {
        if (const auto* simple = std::get_if<MyQRCodesSimpleSummaryUIModel>(&row.model)) return simple->winningsTitle;
        if (const auto* boosted = std::get_if<MyQRCodesBoostedOddsSummaryUIModel>(&row.model)) return boosted->winningsTitle;
        if (const auto* combined = std::get_if<MyQRCodesCombinedSummaryUIModel>(&row.model)) return combined->winningsTitle;
        if (const auto* multiple = std::get_if<MyQRCodesMultipleSummaryUIModel>(&row.model)) return multiple->winningsTitle;
    }
    return "none";
}

TEST_F(MyBetsListBuildingTest, RowKindsAndHeaderStatus_BySlipKindAndBetCount) {
    // Builds three bets of whichever type the given function makes, so the same helper serves odds
    // and boosted slips.
    const auto three = [](auto make) { return std::vector{make("a"), make("bb"), make("ccc")}; };
    // The lambda is needed because oddsBet has further parameters with defaults, and those
    // defaults are lost when the bare function is passed on as an argument.
    const auto odds = [](const std::string& id) { return oddsBet(id); };
    const auto boosted = [](const std::string& id) { return boostedBet(id); };
    const std::string one = R::string::cart::potentialWinnings();
    const std::string max = R::string::cart::potentialWinningsMax();
    // The strings before, inside and after are in the format of kinds(); hasStatus tells whether
    // the section header shows a status.
    struct Case {
        const char* name;
        BaseValidatedBetSlipDomainModel slip;
        std::string before, inside, after;
        bool hasStatus;
        std::string winningsTitle;
    };
    // With one bet, the row is marked as the only one and the header has no status. With three,
    // the header gets a status, and the kind decides the rest: single and boosted slips use
    // "single" rows with the maximum title, combined ones "bet" rows with the plain title,
    // multiple ones "bet" rows with the maximum title. A slip without bets behaves like one bet,
    // minus the row. The pool game has a status even with one line.
    const std::vector<Case> cases{
        {"single, one bet", base(oddsSlip("s1", BetListType::single, {odds("a")})), "", "bet(only) ", "summary actions", false, one},
        {"single, three bets", base(oddsSlip("s3", BetListType::single, three(odds))), "", "single single single ",
         "summary actions", true, max},
        {"single, no bet", base(oddsSlip("s0", BetListType::single, {})), "", "", "summary actions", false, one},
        {"combined, one bet", base(oddsSlip("c1", BetListType::combined, {odds("a")})), "", "bet(only) ", "summary actions",
         false, one},
        {"combined, three bets", base(oddsSlip("c3", BetListType::combined, three(odds))), "", "bet bet bet ",
         "summary actions", true, one},
        {"multiple, three bets", base(oddsSlip("m3", BetListType::multiple, three(odds))), "", "bet bet bet ",
         "summary actions", true, max},
        {"boosted, one bet", base(boostedSlip("b1", {boosted("a")})), "", "bet(only) ", "summary actions", false, one},
        {"boosted, three bets", base(boostedSlip("b3", three(boosted))), "", "single single single ", "summary actions",
         true, max},
        {"pool game, one line", base(poolSlip("p1", 2)), "grid ", "", "summary actions", true, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto section = only(c.slip);
        EXPECT_EQ(kinds(section.elementsBeforeExpandZone), c.before);
        EXPECT_EQ(kinds(section.elementsInsideExpandZone), c.inside);
        EXPECT_EQ(kinds(section.elementsAfterExpandZone), c.after);
        EXPECT_EQ(section.model.resultStatus.has_value(), c.hasStatus);
        // Sections start collapsed whatever the slip kind or number of bets.
        EXPECT_EQ(section.model.expandState, ExpandState::collapsed);
        EXPECT_EQ(section.model.betSlipId, c.slip.id());
        EXPECT_EQ(winningsTitle(section), c.winningsTitle);
    }
}

// Covers both the filter itself and the flag that separates having no slips from having none that
// match.
TEST_F(MyBetsListBuildingTest, FilterKeepsOrder_AndTellsAnEmptyListFromAFilteredOne) {
    auto wonSlip = oddsSlip("won", BetListType::single, {oddsBet("a", OutcomeResult::won)});
    auto lostSlip = oddsSlip("lost", BetListType::single, {oddsBet("a", OutcomeResult::lost)});
    auto ongoingSlip = oddsSlip("ongoing", BetListType::single, {oddsBet("a")});
    const std::vector slips{base(ongoingSlip), base(wonSlip), base(lostSlip)};
    // Joins the ids of the resulting sections, each followed by a space, so one comparison checks
    // both which slips remain and their order. An empty optional means no filter.
    const auto ids = [&](std::optional<MyBetsFilterUIModel> filter) {
        std::string text;
        for (const auto& section : presenter->makeSections(slips, filter).sections) text += section.model.betSlipId + " ";
        return text;
    };
    EXPECT_EQ(ids(std::nullopt), "ongoing won lost ");
    EXPECT_EQ(ids(MyBetsFilterUIModel::ongoing), "ongoing ");
    // The resulted filter spans won and lost slips, and leaves them in the order given.
    EXPECT_EQ(ids(MyBetsFilterUIModel::resulted), "won lost ");
    EXPECT_EQ(ids(MyBetsFilterUIModel::won), "won ");

    // The flag depends on the slips passed in, not on what the filter leaves: no slips gives true
    // even with a filter set, while one ongoing slip under the won filter gives no sections but
    // false.
    EXPECT_TRUE(presenter->makeSections({}, MyBetsFilterUIModel::won).hasNoBetSlips);
    const auto filteredOut = presenter->makeSections({base(ongoingSlip)}, MyBetsFilterUIModel::won);
    EXPECT_TRUE(filteredOut.sections.empty());
    EXPECT_FALSE(filteredOut.hasNoBetSlips);
}

// Pins the exact amounts at which a figure gives way to dashes, for whole slips and for single
// bets.
TEST_F(MyBetsListBuildingTest, WinningsAndStakeThresholds) {
    const std::string none = "- -";
    const auto simpleSummary = [&](double totalWinnings, std::optional<OutcomeResult> result, std::int64_t stake) {
        auto slip = oddsSlip("s", BetListType::single, {oddsBet("a", result, stake)});
        // The winnings are overwritten after the slip is built, so the amount under test is the
        // one given and not one derived from odds and stake.
        slip.totalWinnings = totalWinnings;
        return std::get<MyQRCodesSimpleSummaryUIModel>(only(base(slip)).elementsAfterExpandZone.front().model);
    };
    struct Case {
        const char* name;
        double winnings;
        std::optional<OutcomeResult> result;
        std::int64_t stake;
        std::string expectedWinnings, expectedStake;
    };
    // One cent still counts as no winnings, two cents are shown. A lost slip hides its winnings
    // even at 50, but keeps its stake. A stake of 0 gives dashes and 1 gives an amount. The
    // expected texts use a decimal comma and a no-break space before the euro sign.
    for (const auto& c : std::vector<Case>{{"winnings 0.01", 0.01, std::nullopt, 2, none, "2,00\u00a0€"},
                                           {"winnings 0.02", 0.02, std::nullopt, 2, "0,02\u00a0€", "2,00\u00a0€"},
                                           {"lost slip", 50.0, OutcomeResult::lost, 2, none, "2,00\u00a0€"},
                                           {"stake 0", 4.0, std::nullopt, 0, "4,00\u00a0€", none},
                                           {"stake 1", 4.0, std::nullopt, 1, "4,00\u00a0€", "1,00\u00a0€"}}) {
        SCOPED_TRACE(c.name);
        const auto summary = simpleSummary(c.winnings, c.result, c.stake);
        EXPECT_EQ(summary.winnings, c.expectedWinnings);
        EXPECT_EQ(summary.totalStake, c.expectedStake);
    }
    // The pool game has its own summary type with its own stake field, so the same limit is
    // checked there separately.
    for (const auto& [stake, expected] : std::vector<std::pair<std::int64_t, std::string>>{{0, none}, {1, "1,00\u00a0€"}}) {
        SCOPED_TRACE(stake);
        const auto section = only(base(poolSlip("p", stake)));
        EXPECT_EQ(std::get<MyQRCodesTombraSportSummaryUIModel>(section.elementsAfterExpandZone.front().model).stake, expected);
    }
    // A lost bet shows no winnings; a cancelled one its refund in the quieter style.
    EXPECT_EQ(MyBetsPresenter::makeWinningsText(BetStatus::lost, 10.0).plain(), none);
    // The one-cent limit holds for the text of a single bet too, not just for the slip's total.
    EXPECT_EQ(MyBetsPresenter::makeWinningsText(BetStatus::ongoing, 0.01).plain(), none);
    const auto refund = MyBetsPresenter::makeWinningsText(BetStatus::canceled, 2.0);
    EXPECT_EQ(refund.plain(), "2,00\u00a0€");
    EXPECT_EQ(refund.runs.front().style, ZNTTextStyle::m_14_semibold_darkblue);
}

TEST_F(MyBetsListBuildingTest, BetLines_NumberMarketAndOutcomeColouredByStatus) {
    // The first run, with the number, has a style of its own; the last, with the outcome, takes
    // the style passed in while the bet is ongoing. The space before the colon is a no-break one.
    const auto line = MyBetsPresenter::makeEventBetTitle(12, "1N2", "Lyon", false, BetStatus::ongoing,
                                                         ZNTTextStyle::m_14_semibold_textternary);
    EXPECT_EQ(line.plain(), "N°12 1N2\u00a0: Lyon");
    EXPECT_EQ(line.runs.front().style, ZNTTextStyle::m_11_semibold_darkblue);
    EXPECT_EQ(line.runs.back().style, ZNTTextStyle::m_14_semibold_textternary);
    // Several outcomes are joined with a comma. Passing true switches both the number and the text
    // to the primary variant colour, in place of the style passed in. This form has two spaces
    // after the number and an ordinary one before the colon.
    const auto boosted = MyBetsPresenter::makeBetTitle(4, "Combo", {"Lyon", "Plus de 2,5"}, true, BetStatus::ongoing,
                                                       ZNTTextStyle::m_14_semibold_textternary);
    EXPECT_EQ(boosted.plain(), "N°4  Combo : Lyon, Plus de 2,5");
    EXPECT_EQ(boosted.runs[0].style, ZNTTextStyle::m_11_semibold_primaryvariant);
    EXPECT_EQ(boosted.runs[1].style, ZNTTextStyle::m_14_semibold_primaryvariant);
    // Won and cancelled share green, lost is red, and live leaves the passed style as it is. Only
    // the last run is compared, since that is where the outcome stands.
    for (const auto& [status, style] : std::vector<std::pair<BetStatus, ZNTTextStyle>>{
             {BetStatus::won, ZNTTextStyle::m_14_semibold_darkgreen},
             {BetStatus::canceled, ZNTTextStyle::m_14_semibold_darkgreen},
             {BetStatus::lost, ZNTTextStyle::m_14_semibold_red},
             {BetStatus::live, ZNTTextStyle::m_14_semibold_textternary}}) {
        SCOPED_TRACE(static_cast<int>(status));
        EXPECT_EQ(MyBetsPresenter::makeEventBetTitle(1, "1N2", "Lyon", false, status, ZNTTextStyle::m_14_semibold_textternary)
                      .runs.back()
                      .style,
                  style);
    }
}

TEST_F(MyBetsListBuildingTest, MultipleTypeStartDatesAndScores) {
    const auto multiple = only(base(oddsSlip("m", BetListType::multiple, {oddsBet("a"), oddsBet("bb"), oddsBet("ccc")})));
    // The 3 is the number of bets in the slip.
    EXPECT_EQ(std::get<MyQRCodesMultipleSummaryUIModel>(multiple.elementsAfterExpandZone.front().model).selectedMultipleTypeString,
              "2 sur 3");

    // 20:45 in Paris today, and the same time tomorrow.
    const platform::Date tonight = kNow + hours(6) + minutes(45);
    auto bet = oddsBet("a");
    bet.startTs = tonight;
    EXPECT_EQ(presenter->makeEventInformation(bet)->plain(), R::string::cart::betDateToday() + " 20h45");
    // Exactly 24 hours later the clock time is the same but the calendar day is not, so the word
    // for today gives way to day and month. This bet is used again for the "start" case below and
    // keeps tomorrow's date.
    bet.startTs = tonight + hours(24);
    EXPECT_EQ(presenter->makeEventInformation(bet)->plain(), "11/03 20h45");

    auto live = oddsBet("a");
    // A live bet shows its score first, then the chrono after a single space, with no label.
    live.livescore = LivescoreEventDomainModel{LivescoreEventStatus::live, std::string("62'"), std::nullopt, std::string("1-0"), {}};
    EXPECT_EQ(presenter->makeEventInformation(live)->plain(), "1-0 62'");
    auto won = oddsBet("a", OutcomeResult::won);
    // The label, then the score as it is: any room between them is the label's own.
    EXPECT_EQ(presenter->makeEventInformation(won)->plain(), R::string::cart::myBetsBetCellResult() + "2-1");

    // The score sits a point below the line, the live chrono two points above, the rest on it.
    struct Offset {
        const char* name;
        std::optional<CartStyledText> text;
        std::vector<double> offsets;
    };
    // One value per run, in order: the result has its label on the line and the score at -1, the
    // live text its score on the line and the chrono at +2. Comparing whole vectors also fixes the
    // number of runs.
    const std::vector<Offset> offsets{{"result", presenter->makeEventInformation(won), {0, -1}},
                                      {"live", presenter->makeEventInformation(live), {0, 2}},
                                      {"start", presenter->makeEventInformation(bet), {0}}};
    for (const auto& c : offsets) {
        SCOPED_TRACE(c.name);
        // Has to come before the loop, which dereferences the optional; some bets give no text at
        // all.
        ASSERT_TRUE(c.text.has_value());
        std::vector<double> found;
        for (const auto& run : c.text->runs) found.push_back(run.baselineOffset);
        EXPECT_EQ(found, c.offsets);
    }
    auto canceled = oddsBet("a", OutcomeResult::canceled);
    // A cancelled bet gets no information text, which is an empty optional and not an empty
    // string.
    EXPECT_FALSE(presenter->makeEventInformation(canceled).has_value());
}

TEST_F(MyBetsListBuildingTest, PoolGameGridTitleAndActions) {
    // The section is held in a variable because the references taken below point into its rows and
    // would dangle if it were a temporary.
    const auto pool = only(base(poolSlip("p", 2, 3)));
    const auto& info = std::get<MyQRCodesTombraSportGridInfoUIModel>(pool.elementsBeforeExpandZone.front().model);
    // The 3 is the last argument given to poolSlip above, and reaches the title of the button that
    // shows the grids.
    EXPECT_EQ(info.showGridsTitle, R::string::deruv::myBetsActionsFollowGrids(3));
    ASSERT_EQ(info.title.runs.size(), 2u);
    EXPECT_EQ(info.title.runs[0].text, "Tombra");
    // The space belongs to the second run, so the name before it carries no trailing blank.
    // Without a number, as in the check after this, the title is a single run.
    EXPECT_EQ(info.title.runs[1].text, " 7");
    EXPECT_EQ(MyBetsPresenter::makeTombraSportGridTitle("Tombra").runs.size(), 1u);
    // The actions are the last row, after the summary. The slip type they carry includes the
    // game's own id, "tombra7", so two pool games would not compare equal.
    const auto& actions = std::get<MyBetsActionsUIModel>(pool.elementsAfterExpandZone.back().model);
    EXPECT_EQ(actions.betSlipType, BetSlipType::tombraSport("tombra7"));
    EXPECT_EQ(actions.firstButtonConfig, ButtonConfig::myBetsDelete());
    EXPECT_EQ(actions.secondButtonConfig, ButtonConfig::myBetsShare());
}

}  // namespace
}  // namespace quorva::test
