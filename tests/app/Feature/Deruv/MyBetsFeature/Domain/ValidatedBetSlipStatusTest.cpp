// The status rules of validated slips, on tables of bets written as letters:
// W won, L lost, C cancelled, - no result, l no result with a live score "live",
// f no result with a live score "finished".
#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::test {
namespace {

// The letters -, l and f all end in the default branch: none of them has a result. Every result is
// dated 10, which the resulted-date checks rely on.
std::optional<ValidatedBetResultDomainModel> resultOf(char letter) {
    const auto make = [](OutcomeResult outcome) {
        return ValidatedBetResultDomainModel{std::nullopt, outcome, at(10), std::nullopt};
    };
    switch (letter) {
    case 'W': return make(OutcomeResult::won);
    case 'L': return make(OutcomeResult::lost);
    case 'C': return make(OutcomeResult::canceled);
    default: return std::nullopt;
    }
}

// The live event has its score in the fourth field and the finished one in the third. W, L and C
// give no live score, so a letter never sets both a result and a live score; the mix of the two is
// tested separately.
std::optional<LivescoreEventDomainModel> livescoreOf(char letter) {
    if (letter == 'l') return LivescoreEventDomainModel{LivescoreEventStatus::live, "52'", std::nullopt, "1-0", std::nullopt};
    if (letter == 'f') return LivescoreEventDomainModel{LivescoreEventStatus::finished, std::nullopt, "1-0", std::nullopt, std::nullopt};
    return std::nullopt;
}

// Builds one bet per letter, with ids b1, b2 and so on and events numbered from 1; an empty string
// gives a slip without bets. `k` is the number of bets needed in a multiple slip and is left at 0
// for the other types. Stakes and end times are not set, so tests that need them fill them in.
OddsBettingValidatedBetSlipDomainModel oddsSlip(BetListType type, const std::string& bets, std::int64_t k = 0) {
    OddsBettingValidatedBetSlipDomainModel slip;
    slip.id = "S";
    slip.type = type;
    slip.multipleType = k;
    std::int64_t event = 0;
    for (char letter : bets) {
        OddsBettingValidatedBetDomainModel bet;
        bet.id = "b" + std::to_string(++event);
        bet.eventId = event;
        bet.result = resultOf(letter);
        bet.livescore = livescoreOf(letter);
        slip.betList.push_back(bet);
    }
    return slip;
}

// Live scores are not set for these bets, so l and f would count here the same as -.
BoostedOddsValidatedBetSlipDomainModel boostedSlip(const std::string& bets) {
    BoostedOddsValidatedBetSlipDomainModel slip;
    slip.id = "B";
    for (char letter : bets) {
        BoostedOddsValidatedBetDomainModel bet;
        bet.result = resultOf(letter);
        slip.betList.push_back(bet);
    }
    return slip;
}

// A result decides first, whatever the live score says. Only without one does the live score
// count, and then only live and finished change the status; a score that is itself ongoing leaves
// the bet ongoing.
TEST(ValidatedBetStatus, ResultWinsOverLiveScore_LiveScoreOnlyForOddsBets) {
    struct Case {
        const char* name;
        std::optional<OutcomeResult> result;
        std::optional<LivescoreEventStatus> livescore;
        BetStatus odds;
        BetStatus boosted;
    };
    const Case cases[] = {
        {"cancelled while live", OutcomeResult::canceled, LivescoreEventStatus::live, BetStatus::canceled, BetStatus::canceled},
        {"won", OutcomeResult::won, std::nullopt, BetStatus::won, BetStatus::won},
        {"lost after the end", OutcomeResult::lost, LivescoreEventStatus::finished, BetStatus::lost, BetStatus::lost},
        {"finished without result", std::nullopt, LivescoreEventStatus::finished, BetStatus::finishedWithoutResult, BetStatus::ongoing},
        {"live", std::nullopt, LivescoreEventStatus::live, BetStatus::live, BetStatus::ongoing},
        {"not started", std::nullopt, LivescoreEventStatus::ongoing, BetStatus::ongoing, BetStatus::ongoing},
        {"nothing known", std::nullopt, std::nullopt, BetStatus::ongoing, BetStatus::ongoing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OddsBettingValidatedBetDomainModel odds;
        BoostedOddsValidatedBetDomainModel boosted;
        if (c.result) {
            // Both models get the same result, so a difference between the two expected columns
            // can come only from the live score.
            odds.result = boosted.result = ValidatedBetResultDomainModel{std::nullopt, *c.result, at(1), std::nullopt};
        }
        if (c.livescore) odds.livescore = LivescoreEventDomainModel{*c.livescore};
        EXPECT_EQ(odds.status(), c.odds);
        EXPECT_EQ(boosted.status(), c.boosted);
    }
}

// The same letters can end differently by type: "LC" would be cancelled as single bets but lost as
// a combined slip. The order in which the rules are tried matters, since a combined or multiple
// slip can be lost while bets are still open, whereas single bets must all be resolved first.
TEST(ValidatedBetSlipStatus, OddsBettingByListType) {
    struct Case {
        BetListType type;
        std::int64_t k;
        const char* bets;
        BetSlipResultStatus expected;
    };
    using S = BetSlipResultStatus;
    const auto single = BetListType::single;
    const auto combined = BetListType::combined;
    const auto multiple = BetListType::multiple;
    // For k = 2 of 3 bets, one lost bet is allowed: "LWW" has 1 and wins, "LLW" has 2 and loses.
    // With k = 0 even three lost bets do not exceed 3, so "LLL" wins. With k = 4 of 3 one lost bet
    // loses the slip, but "-W-", with none lost, stays ongoing; comparing 0 lost bets with 3 - 4 =
    // -1 and nothing more would call it lost. Without bets, single slips are lost and the other
    // two types cancelled.
    const Case cases[] = {
        // Independent bets: [] is lost; any unresolved keeps it ongoing; won > cancelled > lost.
        {single, 0, "", S::lost},
        {single, 0, "WL", S::won},
        {single, 0, "LC", S::canceled},
        {single, 0, "LL", S::lost},
        {single, 0, "Ll", S::ongoing},
        {single, 0, "Lf", S::ongoing},
        {single, 0, "CC", S::canceled},
        // Combined: one lost bet loses the slip even with others unresolved.
        {combined, 0, "WL-", S::lost},
        {combined, 0, "-lL", S::lost},
        {combined, 0, "W-", S::ongoing},
        {combined, 0, "WWl", S::ongoing},
        {combined, 0, "WC", S::won},
        {combined, 0, "CC", S::canceled},
        {combined, 0, "", S::canceled},
        // Multiple k among n: more than n - k lost bets lose it; all resulted and not all
        // cancelled wins, even with no bet won.
        {multiple, 2, "LWW", S::won},
        {multiple, 2, "LLW", S::lost},
        {multiple, 2, "L-W", S::ongoing},
        {multiple, 2, "LL-", S::lost},
        {multiple, 2, "CCC", S::canceled},
        {multiple, 2, "LCC", S::won},
        {multiple, 0, "LLL", S::won},
        {multiple, 4, "WWL", S::lost},
        {multiple, 4, "-W-", S::ongoing},
        {multiple, 2, "", S::canceled},
    };
    for (const auto& c : cases) {
        // The type appears as its number, followed by k and the letters, since these cases have no
        // name of their own.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " k=" + std::to_string(c.k) + " [" + c.bets + "]");
        const auto slip = oddsSlip(c.type, c.bets, c.k);
        EXPECT_EQ(slip.resultStatus(), c.expected);
        // The wrapper that holds any kind of slip must pass on the same status as the slip inside
        // it.
        EXPECT_EQ(BaseValidatedBetSlipDomainModel{slip}.resultStatus(), c.expected);
    }
}

// The rule is that of single odds bets: an open bet keeps the slip ongoing, then won goes before
// cancelled and cancelled before lost, and no bets at all means lost.
TEST(ValidatedBetSlipStatus, BoostedOddsBetsAreIndependent) {
    const std::pair<const char*, BetSlipResultStatus> cases[] = {
        {"WL", BetSlipResultStatus::won},     {"LC", BetSlipResultStatus::canceled},
        {"", BetSlipResultStatus::lost},      {"W-", BetSlipResultStatus::ongoing},
        {"LL", BetSlipResultStatus::lost},
    };
    for (const auto& [bets, expected] : cases) {
        SCOPED_TRACE(bets);
        EXPECT_EQ(boostedSlip(bets).resultStatus(), expected);
    }
}

// Two conditions together: the slip itself is won, and at least one of its bets is not. "LL" fails
// the first, "WW" the second. For the multiple slip with k = 2, "LWW" is won in spite of its one
// lost bet, so it qualifies.
TEST(ValidatedBetSlipStatus, WonWithLostOrCanceledBets) {
    EXPECT_TRUE(oddsSlip(BetListType::single, "WL").isWonWithLostOrCanceledBets());
    EXPECT_FALSE(oddsSlip(BetListType::single, "WW").isWonWithLostOrCanceledBets());
    EXPECT_FALSE(oddsSlip(BetListType::single, "LL").isWonWithLostOrCanceledBets());
    EXPECT_TRUE(oddsSlip(BetListType::combined, "WC").isWonWithLostOrCanceledBets());
    EXPECT_FALSE(oddsSlip(BetListType::combined, "WW").isWonWithLostOrCanceledBets());
    EXPECT_TRUE(oddsSlip(BetListType::multiple, "LWW", 2).isWonWithLostOrCanceledBets());
    EXPECT_TRUE(boostedSlip("WC").isWonWithLostOrCanceledBets());
}

TEST(ValidatedBetSlipStatus, StakesAndEndOfBetting) {
    auto single = oddsSlip(BetListType::single, "---");
    const std::int64_t stakes[] = {2, 3, 5};
    // The earliest end is in the middle, so an answer taken from the first or the last bet would
    // be wrong. The stakes add up to 10.
    const std::int64_t ends[] = {20, 18, 21};
    for (std::size_t i = 0; i < 3; ++i) {
        single.betList[i].stake = stakes[i];
        single.betList[i].finTs = at(ends[i] * 3600);
    }
    EXPECT_EQ(single.totalStake(), 10);
    EXPECT_EQ(single.finTs(), at(18 * 3600));

    // A copy that keeps the stakes of its bets. The total of a combined slip is its own stake of
    // 4, while singleTotalStake still adds up the bets to 10 whatever the type.
    auto combined = single;
    combined.type = BetListType::combined;
    combined.combinedStake = 4;
    EXPECT_EQ(combined.totalStake(), 4);
    EXPECT_EQ(combined.singleTotalStake(), 10);

    auto multiple = single;
    multiple.type = BetListType::multiple;
    // The bets still carry stakes of 10 in all, but a multiple slip looks only at its own total,
    // which is 0 until set.
    EXPECT_EQ(multiple.totalStake(), 0);
    multiple.multipleTotalStake = 9;
    EXPECT_EQ(multiple.totalStake(), 9);
    EXPECT_EQ(oddsSlip(BetListType::single, "").finTs(), std::nullopt);

    auto boosted = boostedSlip("---");
    // The middle bet is left without a stake and without an end: it adds nothing to 2 + 5 = 7 and
    // is passed over in the search for the earliest end, which is 18:30 rather than 19:00. When no
    // bet has an end, the slip has none either.
    boosted.betList[0].stake = 2;
    boosted.betList[2].stake = 5;
    boosted.betList[0].finTs = at(19 * 3600);
    boosted.betList[2].finTs = at(18 * 3600 + 1800);
    EXPECT_EQ(boosted.totalStake(), 7);
    EXPECT_EQ(boosted.finTs(), at(18 * 3600 + 1800));
    EXPECT_EQ(boostedSlip("--").finTs(), std::nullopt);
}

// These raw numbers must not move, and a number outside 0 to 2 gives no result instead of falling
// back to one of the three.
TEST(ValidatedBetSlipStatus, OutcomeResultAndSlipTypeValues) {
    EXPECT_EQ(outcomeResultFromRawValue(0), OutcomeResult::lost);
    EXPECT_EQ(outcomeResultFromRawValue(1), OutcomeResult::won);
    EXPECT_EQ(outcomeResultFromRawValue(2), OutcomeResult::canceled);
    EXPECT_EQ(outcomeResultFromRawValue(3), std::nullopt);
    EXPECT_EQ(outcomeResultFromRawValue(-1), std::nullopt);

    // Pool types are compared by their text with upper and lower case kept apart, and odds betting
    // types by their list type as well.
    EXPECT_NE(BetSlipType::tombraSport("loto7"), BetSlipType::tombraSport("Loto7"));
    EXPECT_EQ(BetSlipType::tombraSport("loto7"), BetSlipType::tombraSport("loto7"));
    EXPECT_NE(BetSlipType::oddsBetting(BetListType::single), BetSlipType::oddsBetting(BetListType::combined));
    EXPECT_EQ(BetSlipType::boostedOdds(), BetSlipType::boostedOdds());
}

// A grid of matches 1..n, where `results` gives each match's result: a winning label,
// "A" for a cancelled match or "" while unresulted.
TombraSportsValidatedBetSlipDomainModel poolSlip(TombraSportsGridStatusDomainModel status,
                                                 const std::vector<std::string>& results,
                                                 std::optional<std::vector<std::int64_t>> pronostics,
                                                 std::vector<std::map<std::int64_t, TombraSportsEventBet>> lines) {
    TombraSportsValidatedBetSlipDomainModel slip;
    slip.id = "P";
    slip.grid.status = status;
    slip.grid.type.deeplink = "loto7";
    slip.grid.pronostics = std::move(pronostics);
    // The list of events is optional, so it has to exist before matches are added; without results
    // it stays present but empty.
    slip.grid.events.emplace();
    std::int64_t eventId = 0;
    for (const auto& result : results) {
        TombraSportsEventDomainModel event;
        // Matches are numbered from 1 in the order of `results`, and the keys of each line's picks
        // refer to these numbers.
        event.eventId = ++eventId;
        if (result == "A") event.result = TombraSportsMarketResult::canceled();
        else if (!result.empty()) event.result = TombraSportsMarketResult::outcome(result, "1-0");
        slip.grid.events->push_back(event);
    }
    std::int64_t lineNumber = 0;
    for (auto& picks : lines) {
        TombraSportsBetSlipBetDomainModel line;
        line.id = "line" + std::to_string(++lineNumber);
        // `lines` was passed by value, so the picks can be moved out without touching the caller's
        // table.
        line.events = std::move(picks);
        slip.tombraBets.push_back(line);
    }
    // The stake of a pool slip is read from its summary and not from its lines, so one fixed value
    // does for all tests.
    slip.summary.totalStake = 6;
    return slip;
}

// Several labels mean that the line covers several outcomes of the match; one of them being right
// is enough.
TombraSportsEventBet pick(std::vector<std::string> labels) { return TombraSportsEventBet::outcomes(std::move(labels)); }

TEST(TombraSportsValidatedBetSlip, CorrectPicks_CancelledMatchCountsForEveryLine) {
    const auto slip = poolSlip(TombraSportsGridStatusDomainModel::resulted, {"1", "A", "N", ""}, std::nullopt,
                               {
                                   {{1, pick({"1"})}, {2, TombraSportsEventBet::canceled()}, {3, pick({"2"})}, {4, pick({"1"})}},
                                   {{1, pick({"N", "1"})}, {2, pick({"2"})}, {3, pick({"1", "N"})}},
                                   {{3, pick({"2", "1"})}},
                                   {},
                               });
    const std::int64_t expected[] = {2, 3, 1, 1};
    for (std::size_t i = 0; i < slip.tombraBets.size(); ++i) {
        SCOPED_TRACE(slip.tombraBets[i].id);
        EXPECT_EQ(slip.correctPicksCount(slip.tombraBets[i]), expected[i]);
    }
    EXPECT_EQ(slip.bestBet()->id, "line2");
}

// The draw's status is looked at before the lines: pending, open and cancelled draws give their
// answer even when all matches have results. Only a resulted draw goes on to compare the best line
// with the ranks.
TEST(TombraSportsValidatedBetSlip, GridRule) {
    using G = TombraSportsGridStatusDomainModel;
    using S = BetSlipResultStatus;
    // Lines with 2 and 1 correct picks out of three matches, all resulted "1".
    const std::vector<std::map<std::int64_t, TombraSportsEventBet>> lines = {
        {{1, pick({"1"})}, {2, pick({"1"})}, {3, pick({"2"})}},
        {{1, pick({"1"})}, {2, pick({"N"})}, {3, pick({"2"})}},
    };
    struct Case {
        const char* name;
        G status;
        std::optional<std::vector<std::int64_t>> pronostics;
        bool withLines;
        S expected;
    };
    // The best line has 2 correct picks. Ranks {3, 2} end at 2, so it wins; with {3} alone it
    // stays below 3 and is lost. Missing and empty ranks set no limit, but a slip still needs at
    // least one line to win.
    const Case cases[] = {
        {"pending even when every match has a result", G::pending, std::vector<std::int64_t>{3, 2}, true, S::ongoing},
        {"open", G::open, std::nullopt, true, S::ongoing},
        {"cancelled draw", G::canceled, std::vector<std::int64_t>{3, 2}, true, S::canceled},
        {"a line reaches the last rank", G::resulted, std::vector<std::int64_t>{3, 2}, true, S::won},
        {"no line reaches it", G::resulted, std::vector<std::int64_t>{3}, true, S::lost},
        {"no ranks: any line wins", G::resulted, std::nullopt, true, S::won},
        {"empty ranks: any line wins", G::resulted, std::vector<std::int64_t>{}, true, S::won},
        {"no line", G::resulted, std::nullopt, false, S::lost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slip = poolSlip(c.status, {"1", "1", "1"}, c.pronostics,
                                   c.withLines ? lines : std::vector<std::map<std::int64_t, TombraSportsEventBet>>{});
        EXPECT_EQ(slip.resultStatus(), c.expected);
    }
}

// Checks what the common wrapper answers where a pool slip has nothing to offer: winnings of 0, no
// list of bets rather than an empty one, and never "won with lost bets", even though this slip is
// won.
TEST(TombraSportsValidatedBetSlip, AnswersAsAnyValidatedSlip) {
    auto slip = poolSlip(TombraSportsGridStatusDomainModel::resulted, {"1"}, std::nullopt, {{{1, pick({"1"})}}});
    slip.finTs = at(99);
    BaseValidatedBetSlipDomainModel any{slip};
    EXPECT_EQ(any.totalWinnings(), 0.0);
    EXPECT_EQ(any.bets(), std::nullopt);
    EXPECT_FALSE(any.isWonWithLostOrCanceledBets());
    EXPECT_EQ(any.resultStatus(), BetSlipResultStatus::won);
    EXPECT_EQ(any.totalStake(), 6);
    EXPECT_EQ(any.finTs(), at(99));
    EXPECT_EQ(any.betSlipType(), BetSlipType::tombraSport("loto7"));
    // The wrapper can also change the slip it holds, not just read it.
    any.setServiceCartValidated(true);
    EXPECT_TRUE(any.isServiceCartValidated());
    // A slip without lines has no best line, so callers must check before using it.
    EXPECT_EQ(poolSlip(TombraSportsGridStatusDomainModel::resulted, {}, std::nullopt, {}).bestBet(), std::nullopt);
}

// A slip expires for either of two reasons: it was played longer ago than the maximum, or it has
// been resulted for longer than the keeping period. Without a resulted date only the first can
// apply.
TEST(ValidatedBetSlipExpiry, StrictLimitsAndResultedDate) {
    const auto now = at(100'000'000);
    // 180 days of 86,400 seconds. The limit is strict: at exactly 15,552,000 seconds the slip is
    // kept, one second more and it expires.
    constexpr double kMax = 15'552'000;
    constexpr double kSeven = 7 * 86'400;
    struct Case {
        const char* name;
        std::int64_t playedSecondsAgo;
        std::optional<std::int64_t> resultedSecondsAgo;
        double keep;
        bool expired;
    };
    // With a keeping period of 0, one second since the result is already too long. The period of
    // 1e300 seconds lies far outside what a date can hold, so it must be compared as a
    // floating-point number; turned into a clock duration it would overflow.
    const Case cases[] = {
        {"played 180 days and 1 second ago", 15'552'001, std::nullopt, kSeven, true},
        {"played exactly 180 days ago", 15'552'000, std::nullopt, kSeven, false},
        {"resulted 8 days ago", 20 * 86'400, 8 * 86'400, kSeven, true},
        {"resulted 6 days ago", 20 * 86'400, 6 * 86'400, kSeven, false},
        {"resulted exactly 7 days ago", 20 * 86'400, 7 * 86'400, kSeven, false},
        {"no keeping at all", 100, 1, 0, true},
        {"a keeping period past any date", 100, 1'000'000'000, 1e300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ages are given in seconds before `now`, so a larger number means an older slip.
        const auto played = now - std::chrono::seconds(c.playedSecondsAgo);
        const auto resulted = c.resultedSecondsAgo
                                  ? std::optional(now - std::chrono::seconds(*c.resultedSecondsAgo))
                                  : std::nullopt;
        EXPECT_EQ(ValidatedBetSlipRules::isExpired(played, resulted, now, c.keep, kMax), c.expired);
    }

    // Resulted when every bet has a result, at the latest of them; 1970 without bets.
    auto slip = oddsSlip(BetListType::single, "W-");
    // The first bet was resulted at 10, but one open bet is enough for the slip to have no
    // resulted date.
    EXPECT_EQ(slip.resultedDate(), std::nullopt);
    slip.betList[1].result = ValidatedBetResultDomainModel{std::nullopt, OutcomeResult::lost, at(50), std::nullopt};
    // The later of 10 and 50: the keeping period starts with the last result, not the first.
    EXPECT_EQ(slip.resultedDate(), at(50));
    // Having no bets counts as having them all resulted, so the answer is the zero date and not an
    // absent one. Given to the expiry rule with a present-day `now`, such a date is past any
    // ordinary keeping period.
    EXPECT_EQ(oddsSlip(BetListType::single, "").resultedDate(), platform::Date{});
    EXPECT_EQ(boostedSlip("").resultedDate(), platform::Date{});
}

}  // namespace
}  // namespace quorva::test
