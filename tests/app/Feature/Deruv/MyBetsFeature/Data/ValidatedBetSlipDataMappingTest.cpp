/*
 * Checks the mappings between domain models of validated slips and the models kept in the store,
 * in both directions. Most checks map a slip to its stored form and back and compare the outcome
 * with the start, which covers nested bets and results as well. Others edit the stored form by
 * hand to hold numbers that the enums cannot express. Together they fix which absent values
 * survive storage as absent and which come back as sentinel values.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/BoostedOddsValidatedBetSlipDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetResultDataMapping.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/OddsBettingValidatedBetSlipDataMapping.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Fills in the optional fields that oddsBet leaves unset, so a field forgotten in either direction
// of the mapping breaks the equality check of the round trip.
OddsBettingValidatedBetDomainModel fullBet() {
    auto bet = oddsBet("b1", 42, OutcomeResult::won);
    bet.indexList = 17;
    bet.marketLabel = "Résultat";
    bet.marketType = 3;
    bet.selectedOutcome = "1";
    bet.outcomePos = 1;
    bet.stake = 5;
    bet.winnings = 9.5;
    bet.startTs = at(1500);
    bet.sportId = 1;
    bet.sportName = "Football";
    bet.compId = 7;
    bet.compName = "Ligue 1";
    bet.compFlag = "fr";
    bet.statId = 99;
    bet.isBoostEnabled = true;
    return bet;
}

// Uses EXPECT_TRUE because the ASSERT macros need a function returning void. If the slip cannot be
// read, the caller gets a default slip and fails on its comparison instead of dereferencing an
// empty optional.
OddsBettingValidatedBetSlipDomainModel roundTrip(const OddsBettingValidatedBetSlipDomainModel& slip) {
    auto read = OddsBettingValidatedBetSlipDataMapping::mapToDomainModel(OddsBettingValidatedBetSlipDataMapping::mapToRealmModel(slip));
    EXPECT_TRUE(read);
    return read.value_or(OddsBettingValidatedBetSlipDomainModel{});
}

TEST(OddsBettingValidatedBetSlipDataMapping, RoundTrip_EveryFieldOfAFullSlip) {
    auto slip = oddsSlipModel("S", {fullBet(), oddsBet("b2", 43)}, BetListType::multiple);
    slip.totalWinnings = 31.2;
    slip.combinedStake = 4;
    slip.combinedTotalOdds = 3.61;
    slip.multipleStake = 2;
    slip.multipleType = 2;
    slip.multipleTotalStake = 6;
    slip.serviceCartUId = "cart-1";
    slip.isServiceCartValidated = true;
    slip.combinedBoost = CombinedBoostDomainModel{10.0, 1.5, "grid-3"};
    // The second bet is otherwise sparse, but it needs winnings: absent ones would read back as -1
    // and break the equality.
    slip.betList[1].winnings = 2.0;
    EXPECT_EQ(roundTrip(slip), slip);
}

TEST(OddsBettingValidatedBetSlipDataMapping, AbsentValues_ReadBackAsTheStoreKeepsThem) {
    auto slip = oddsSlipModel("S", {oddsBet("b1", 42)}, BetListType::combined);
    slip.combinedBoost = CombinedBoostDomainModel{std::nullopt, 1.5, std::nullopt};
    const auto stored = OddsBettingValidatedBetSlipDataMapping::mapToRealmModel(slip);
    // A boost with only one of its three values still counts as present, so its presence is stored
    // as a flag of its own.
    EXPECT_TRUE(stored.isCombiBoosted);
    // The store has no absent date here. The default date stands for it and is turned back into an
    // absent start on reading.
    EXPECT_EQ(stored.betList[0].startTs, platform::Date{});
    EXPECT_EQ(stored.betList[0].sportId, -1);

    const auto read = roundTrip(slip);
    // Totals and winnings are always present: their sentinels come back as values.
    EXPECT_EQ(read.combinedTotalOdds, -1.0);
    // An absent integer total follows the same rule as the floating-point ones.
    EXPECT_EQ(read.multipleTotalStake, -1);
    EXPECT_EQ(read.betList[0].winnings, -1.0);
    // The rest reads back absent.
    EXPECT_FALSE(read.betList[0].startTs);
    EXPECT_FALSE(read.betList[0].sportId);
    EXPECT_FALSE(read.betList[0].sportName);
    EXPECT_FALSE(read.betList[0].statId);
    EXPECT_FALSE(read.betList[0].result);
    // Inside the boost the two rules meet: the first, numeric value comes back as -1, the last
    // one, a text, comes back absent.
    EXPECT_EQ(read.combinedBoost, (CombinedBoostDomainModel{-1.0, 1.5, std::nullopt}));

    // Without a boost the flag must stay off, or reading would produce a boost made of sentinels.
    slip.combinedBoost.reset();
    EXPECT_FALSE(roundTrip(slip).combinedBoost);
}

TEST(OddsBettingValidatedBetSlipDataMapping, StoredType_OnlyZeroToTwoIsReadable) {
    for (const std::int64_t type : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        auto stored = oddsSlip("S", {});
        // Written straight into the stored model, since mapping from the domain model could not
        // yield -1 or 3.
        stored.privateType = type;
        const auto read = OddsBettingValidatedBetSlipDataMapping::mapToDomainModel(stored);
        // An unknown type makes the whole slip unreadable, whereas an unknown outcome costs a bet
        // only its result.
        EXPECT_EQ(read.has_value(), type >= 0 && type <= 2);
        if (read) {
            EXPECT_EQ(static_cast<std::int64_t>(read->type), type);
        }
    }
}

TEST(OddsBettingValidatedBetResultDataMapping, StoredOutcome_OutsideZeroToTwoIsNoResult) {
    const std::pair<std::int64_t, std::optional<OutcomeResult>> cases[] = {
        {-1, std::nullopt}, {0, OutcomeResult::lost}, {1, OutcomeResult::won}, {2, OutcomeResult::canceled}, {5, std::nullopt}};
    // The raw numbers bracket the valid range on both sides, so neither a negative nor a too large
    // outcome may be cast to the enum.
    for (const auto& [raw, expected] : cases) {
        SCOPED_TRACE(raw);
        OddsBettingValidatedBetResultRealmModel stored;
        stored.privateOutcomeResult = raw;
        const auto read = OddsBettingValidatedBetResultDataMapping::mapToDomainModel(stored);
        EXPECT_EQ(read ? std::optional(read->outcomeResult) : std::nullopt, expected);
    }
    // A bet stored without a result maps to no result.
    EXPECT_FALSE(OddsBettingValidatedBetResultDataMapping::mapToDomainModel(std::nullopt));
}

TEST(OddsBettingValidatedBetResultDataMapping, ResultWithoutId_GetsAFreshOne) {
    const ValidatedBetResultDomainModel result{std::nullopt, OutcomeResult::won, at(1), std::nullopt};
    const auto first = OddsBettingValidatedBetResultDataMapping::mapToRealmModel(result);
    // The same input is mapped twice on purpose: ids must differ between calls, not just be filled
    // in.
    const auto second = OddsBettingValidatedBetResultDataMapping::mapToRealmModel(result);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id.size(), 36u);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->score, "");
    // An id that is already there is kept, so a result can be recognised across saves.
    EXPECT_EQ(OddsBettingValidatedBetResultDataMapping::mapToRealmModel(
                  ValidatedBetResultDomainModel{"r1", OutcomeResult::lost, at(1), "0-1"})
                  ->id,
              "r1");
}

TEST(BoostedOddsValidatedBetSlipDataMapping, RoundTrip_ResultWithoutIdNorScoreAndAbsentDatesStayAbsent) {
    // This result has neither id nor score. Storing it adds an id, which reading has to drop again
    // for the slip to equal the original.
    auto withResult = boostedBetModel("x1", 812, OutcomeResult::canceled);
    auto bare = boostedBetModel("x2", 813);
    bare.finTs.reset();
    bare.bonusPer.reset();
    const BoostedOddsValidatedBetSlipDomainModel slip{"B", at(10), {withResult, bare}, 12.5, "cart", true};

    const auto stored = BoostedOddsValidatedBetSlipDataMapping::mapToRealmModel(slip);
    // The sentinel is visible only in the stored form; the round trip below turns it back into an
    // absent value.
    EXPECT_EQ(stored.betList[1].bonusPer, -1);
    EXPECT_EQ(BoostedOddsValidatedBetSlipDataMapping::mapToDomainModel(stored), slip);

    // A stored result id and an unknown outcome are not part of the model.
    auto odd = stored;
    odd.betList[0].result->privateOutcomeResult = 7;
    // Only the result is lost. The slip and its bet must still be readable, which the dereference
    // relies on.
    EXPECT_FALSE(BoostedOddsValidatedBetSlipDataMapping::mapToDomainModel(odd)->betList[0].result);
}

}  // namespace
}  // namespace quorva::test
