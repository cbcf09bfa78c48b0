/*
 * Pins the rules that decide what a line of picks costs and whether it can be played, using plain
 * values without a database or backend. A line and its grid give a summary; the draft mapping
 * first marks cancelled matches, then summarises its lines and totals the started ones. The bet
 * slip is made from that mapped draft and keeps its valid lines. Estimation drafts have a stricter
 * rule of their own, and the quick pick weights are checked as text and by equality.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetSummaryDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftSummaryDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickModeWeight.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimDraftDomainMapping.h"
#include "tests/app/Feature/TombraSports/Support/TombraSportsSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Summary = TombraSportsDraftBetSummaryDomainModel;
// An entry without a pick: it fills the place of its match but neither starts a line nor changes
// the stake.
const auto canceled = TombraSportsEventBet::canceled();

// The stake is the product of the number of labels picked per match: five singles, a double and a
// triple cost 1 x 2 x 3 = 6. A line is valid when it is started, has an entry for each match and
// exceeds no limit.
TEST(TombraSportsDraftBetSummaryDomainMapping, StakeRule_RunningProductLimitsAndCompleteness) {
    struct Case {
        const char* name;
        TombraSportsGridDataModel grid;
        Picks picks;
        Summary expected;  // started, doubles, triples, stake, exceeded, valid
    };
    // An absent double or triple limit means none is allowed, not that the number is free.
    const auto gridOf = [](std::int64_t maxStake, std::optional<std::int64_t> maxDouble,
                           std::optional<std::int64_t> maxTriple) { return poolGrid(7, maxStake, maxDouble, maxTriple); };
    // Each case moves one rule. Five triples stay within the limit of 7 but cost 3^5 = 243, above
    // the maximum of 100. The empty pick still counts as an entry, so that line is complete and
    // its double alone sets the stake of 2.
    const Case cases[] = {
        {"five singles, a double and a triple", gridOf(100, 2, 1),
         singles(7, {{6, pick({"1", "N"})}, {7, pick({"N", "2", "1"})}}), {true, 1, 1, 6, false, true}},
        {"a cancelled match in place of the triple counts as an entry, not a factor", gridOf(100, 2, 1),
         singles(7, {{6, pick({"1", "N"})}, {7, canceled}}), {true, 1, 0, 2, false, true}},
        {"only singles: the running product starts from the first pick", gridOf(100, 2, 1), singles(7),
         {true, 0, 0, 1, false, true}},
        {"an absent triple limit allows no triple", gridOf(100, 2, std::nullopt), singles(7, {{1, pick({"1", "N", "2"})}}),
         {true, 0, 1, 3, true, false}},
        {"three doubles over a limit of two", gridOf(100, 2, std::nullopt),
         singles(7, {{1, pick({"1", "N"})}, {2, pick({"1", "2"})}, {3, pick({"N", "2"})}}), {true, 3, 0, 8, true, false}},
        {"two doubles within the limits", gridOf(100, 2, std::nullopt),
         singles(7, {{1, pick({"1", "N"})}, {2, pick({"1", "2"})}}), {true, 2, 0, 4, false, true}},
        {"an absent double limit allows no double", gridOf(100, std::nullopt, 3), singles(7, {{1, pick({"1", "N"})}}),
         {true, 1, 0, 2, true, false}},
        {"a stake above the maximum", gridOf(100, 7, 7),
         singles(7, {{1, pick({"1", "N", "2"})}, {2, pick({"1", "N", "2"})}, {3, pick({"1", "N", "2"})},
                     {4, pick({"1", "N", "2"})}, {5, pick({"1", "N", "2"})}}),
         {true, 0, 5, 243, true, false}},
        {"picked on 6 of 7 matches", gridOf(100, 2, 1), [] { auto p = singles(7); p.erase(7); return p; }(),
         {true, 0, 0, 1, false, false}},
        {"untouched", gridOf(100, 2, 1), {}, {false, 0, 0, 0, false, false}},
        {"only cancelled entries", gridOf(100, 2, 1), {{1, canceled}, {2, canceled}}, {false, 0, 0, 0, false, false}},
        {"an empty pick of a damaged line is skipped", gridOf(100, 2, 1), singles(7, {{3, pick({})}, {4, pick({"1", "N"})}}),
         {true, 1, 0, 2, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TombraSportsDraftBetSummaryDomainMapping::map(line("L", c.picks), c.grid), c.expected);
    }
    // A grid read without its matches: nothing is ever complete.
    auto withoutEvents = poolGrid();
    withoutEvents.events.reset();
    EXPECT_FALSE(TombraSportsDraftBetSummaryDomainMapping::map(line("L", singles(7)), withoutEvents).isValid);
}

TEST(TombraSportsDraftSummaryDomainMapping, Totals_CoverStartedLinesOnly) {
    const auto grid = poolGrid(7, 100, 2, std::nullopt);
    // Costs 2 and is within the double limit, while the next line costs 3 and breaks the absent
    // triple limit.
    const auto valid = line("V", singles(7, {{1, pick({"1", "N"})}}));
    const auto overLimit = line("X", singles(7, {{1, pick({"1", "N", "2"})}}));
    const auto untouched = line("U", {});
    struct Case {
        const char* name;
        std::vector<TombraSportsBetDataModel> lines;
        TombraSportsDraftSummaryDomainModel expected;
    };
    // The expected values are the total stake, the validity and the number of started lines. An
    // untouched line does not spoil a valid draft, but a started line over the limit does: 2 + 3 =
    // 5, not valid. With no started line the draft is not valid either.
    const Case cases[] = {
        {"valid and untouched", {valid, untouched}, {2, true, 1}},
        {"valid and over the limit", {valid, overLimit}, {5, false, 2}},
        {"untouched only", {untouched}, {0, false, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first line is taken as the selected one, so a case needs at least one line.
        const TombraSportsDraftDataModel draft{8001, c.lines, c.lines.front().id, platform::Date{}};
        EXPECT_EQ(TombraSportsDraftDomainMapping::map(draft, grid).summary, c.expected);
    }
}

TEST(TombraSportsDraftDomainMapping, CancelledMatches_MarkedInEveryLineOfTheResultOnly) {
    // Matches 2 and 5 are cancelled; line A has a double on match 2, and line B has no picks at
    // all.
    const auto grid = poolGrid(7, 100, 2, 1, {2, 5});
    const TombraSportsDraftDataModel draft{
        8001, {line("A", singles(7, {{2, pick({"1", "N"})}})), line("B", {})}, "B", platform::Date{}};
    const auto mapped = TombraSportsDraftDomainMapping::map(draft, grid);
    ASSERT_EQ(mapped.bets.size(), 2u);
    for (const auto& bet : mapped.bets) {
        SCOPED_TRACE(bet.id);
        EXPECT_TRUE(bet.events.at(2).isCanceled());
        EXPECT_TRUE(bet.events.at(5).isCanceled());
    }
    // The double on a cancelled match no longer counts; the untouched line is still not started.
    EXPECT_EQ(mapped.bets[0].summary, (Summary{true, 0, 0, 1, false, true}));
    EXPECT_EQ(mapped.bets[1].summary, (Summary{false, 0, 0, 0, false, false}));
    EXPECT_EQ(mapped.selectedBetId, "B");
    EXPECT_EQ(mapped.grid.numtirInterne, 8001);
    // The marks go into the mapped result; the draft passed in still has its empty line.
    EXPECT_EQ(draft.bets[1].events.size(), 0u);
}

TEST(TombraSportsDraftDomainMapping, BetSlip_KeepsOnlyValidLines) {
    // Without a triple limit, line X is over the limit and U is not started, which leaves V as the
    // one line to keep.
    auto grid = poolGrid(7, 100, 2, std::nullopt, {4});
    grid.validityDate = platform::Date{} + std::chrono::seconds(5000);
    auto quickPicked = line("V", singles(7));
    quickPicked.quickPickMode = TombraSportsQuickPickMode::secured();
    const TombraSportsDraftDataModel draft{
        8001, {quickPicked, line("X", singles(7, {{1, pick({"1", "N", "2"})}})), line("U", {})}, "V", platform::Date{}};
    const auto now = platform::Date{} + std::chrono::seconds(100);
    // The slip is made from the mapped draft, not the stored one, and so receives the mark on
    // match 4.
    const auto slip = TombraSportsDraftDomainMapping::mapToBetSlip(TombraSportsDraftDomainMapping::map(draft, grid), now);
    ASSERT_EQ(slip.bets.size(), 1u);
    EXPECT_EQ(slip.bets[0].id, "V");
    EXPECT_EQ(slip.bets[0].quickPickMode, TombraSportsQuickPickMode::secured());
    EXPECT_TRUE(slip.bets[0].events.at(4).isCanceled());
    EXPECT_EQ(slip.validityDate, grid.validityDate);
    // The creation date is the time passed in, not a clock read inside the mapping.
    EXPECT_EQ(slip.creationDate, now);
    EXPECT_EQ(slip.numtirInterne, 8001);
    // 36 characters is the length of a UUID written as text with its hyphens.
    EXPECT_EQ(slip.id.size(), 36u);
}

// A pick is required on each match still played and refused on a cancelled one. With match 3
// cancelled, six picks are valid, five are not, and seven are not either because one falls on
// match 3.
TEST(TombraSportsReportEstimDraftDomainMapping, Valid_WithOnePickPerMatchNotCancelled) {
    const auto grid = poolGrid(7, 100, 2, 1, {3});
    auto picks = singles(7);
    picks.erase(3);
    EXPECT_TRUE(TombraSportsReportEstimDraftDomainMapping::map(grid, picks).isValid);
    picks.erase(4);
    EXPECT_FALSE(TombraSportsReportEstimDraftDomainMapping::map(grid, picks).isValid);
    EXPECT_FALSE(TombraSportsReportEstimDraftDomainMapping::map(grid, singles(7)).isValid);
}

TEST(TombraSportsQuickPickModeWeight, RawValues_AreTheExactCaseNames) {
    using Weight = TombraSportsQuickPickModeWeight;
    EXPECT_EQ(TombraSportsQuickPickModeWeightText::weight("oneDoubleOneTriple"), Weight::oneDoubleOneTriple);
    EXPECT_EQ(TombraSportsQuickPickModeWeightText::rawValue(Weight::twoDoubles), "twoDoubles");
    // The comparison is exact, so a text starting with a capital gives no weight rather than a
    // near match.
    EXPECT_FALSE(TombraSportsQuickPickModeWeightText::weight("OneSimple"));
    // Two weighted modes are equal only when their weights are, and a weighted mode differs from
    // the gambling one.
    EXPECT_EQ(TombraSportsQuickPickMode::weighted(Weight::oneDouble), TombraSportsQuickPickMode::weighted(Weight::oneDouble));
    EXPECT_NE(TombraSportsQuickPickMode::weighted(Weight::oneDouble), TombraSportsQuickPickMode::weighted(Weight::twoDoubles));
    EXPECT_NE(TombraSportsQuickPickMode::weighted(Weight::oneDouble), TombraSportsQuickPickMode::gambling());
}

}  // namespace
}  // namespace quorva::test
