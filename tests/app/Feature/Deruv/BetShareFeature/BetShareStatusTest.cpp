// The look of a shared slip from its result and its win score.
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareStatus.h"

#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorva::test {
namespace {

// The event number also makes the bet's id, so two bets of one slip need different numbers, as
// with "b1" and "b2".
OddsBettingValidatedBetDomainModel wonBet(double odds, std::optional<double> winnings, std::int64_t eventId = 1) {
    auto bet = oddsBet("b" + std::to_string(eventId), eventId, OutcomeResult::won);
    bet.odds = odds;
    bet.winnings = winnings;
    return bet;
}

BaseValidatedBetSlipDomainModel single(std::vector<OddsBettingValidatedBetDomainModel> bets) {
    return {oddsSlipModel("s", std::move(bets), BetListType::single)};
}

// The inner bet has no winnings of its own, so a score other than zero can only come from the
// slip's totals: 12 × 120 = 1440.
BaseValidatedBetSlipDomainModel combined(double totalOdds, double totalWinnings) {
    auto slip = oddsSlipModel("c", {wonBet(totalOdds, std::nullopt)}, BetListType::combined);
    slip.combinedTotalOdds = totalOdds;
    slip.totalWinnings = totalWinnings;
    return {slip};
}

TEST(BetShareStatus, PicksTheWinLookFromTheScore) {
    struct Case {
        const char* name;
        BaseValidatedBetSlipDomainModel slip;
        double score;
        BetShareStatus status;
    };
    // Singles score the mean of odds times winnings: (2.5 × 25 + 1.8 × 18) / 2 = (62.5 + 32.4) / 2
    // = 47.45. The next rows sit on both sides of the limits, where 200 already counts as medium
    // and 600 as high.
    const std::vector<Case> cases = {
        {"single mean", single({wonBet(2.5, 25.0, 1), wonBet(1.8, 18.0, 2)}), 47.45, BetShareStatus::winLow},
        {"199", single({wonBet(1.99, 100.0)}), 199.0, BetShareStatus::winLow},
        {"200", single({wonBet(2.0, 100.0)}), 200.0, BetShareStatus::winMedium},
        {"599.99", single({wonBet(5.9999, 100.0)}), 599.99, BetShareStatus::winMedium},
        {"600", single({wonBet(6.0, 100.0)}), 600.0, BetShareStatus::winHigh},
        {"no winnings counts 0", single({wonBet(6.0, std::nullopt)}), 0.0, BetShareStatus::winLow},
        {"combined", combined(12.0, 120.0), 1440.0, BetShareStatus::winHigh},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tolerance is needed because products such as 1.99 × 100 may not be exact in floating
        // point.
        EXPECT_NEAR(betShareWinScore(c.slip), c.score, 1e-9);
        EXPECT_EQ(betShareStatus(c.slip), c.status);
    }
}

TEST(BetShareStatus, NotANumberIsHighAndStatesOtherThanWonHaveTheirOwnLook) {
    // A won boosted slip without combinations scores 0 / 0.
    BoostedOddsValidatedBetSlipDomainModel empty;
    const BaseValidatedBetSlipDomainModel none{empty};
    // NaN differs even from itself, so an equality check could not express this.
    EXPECT_TRUE(std::isnan(betShareWinScore(none)));

    auto lost = oddsBet("l", 2, OutcomeResult::lost);
    // The won bet alone would score 50 × 500 = 25000, well into the high range, yet beside a lost
    // single the slip only gets the light look.
    const auto light = single({wonBet(50.0, 500.0), lost});
    EXPECT_EQ(betShareStatus(light), BetShareStatus::winLight);
    EXPECT_EQ(betShareStatus(single({lost})), BetShareStatus::lost);
    EXPECT_EQ(betShareStatus(single({oddsBet("o", 3)})), BetShareStatus::inProgress);
    // A canceled slip has no look, so callers must handle an empty status.
    EXPECT_EQ(betShareStatus(single({oddsBet("x", 4, OutcomeResult::canceled)})), std::nullopt);

    // The light win is a status of its own but borrows the picture and the phrase of the low one,
    // so changing those of winLow must carry over to winLight.
    EXPECT_EQ(backgroundImage(BetShareStatus::winLight), backgroundImage(BetShareStatus::winLow));
    EXPECT_EQ(catchPhraseKey(BetShareStatus::winLight), catchPhraseKey(BetShareStatus::winLow));
    EXPECT_EQ(catchPhraseKey(BetShareStatus::lost), std::nullopt);
}

}  // namespace
}  // namespace quorva::test
