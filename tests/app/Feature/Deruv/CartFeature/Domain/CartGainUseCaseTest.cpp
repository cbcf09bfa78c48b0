/*
 * Verifies the money side of the cart: winnings for single, combined and multiple bets, their odds
 * and gain limits, and the boost added to combined winnings. The first tests call CartGainUseCase
 * with plain numbers and check what it returns or, for singles, writes into the bets. The later
 * ones pass a whole combined cart to GainsUpdate, which uses the same CartGainUseCase and stores
 * odds, boost, winnings and errors in the cart. Most expected amounts depend on where rounding
 * happens, to 0.01 for odds and to 0.05 for winnings.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/GainComputableModel.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The grid and settings are shared with m_gain, so a test can change them after construction and
// the next computation sees the change. m_gain has to be declared after both.
class CartGainUseCaseTest : public ::testing::Test {
protected:
    test::InMemoryConfiguration m_settings;
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeCombiBoostGrid> m_grid = std::make_shared<FakeCombiBoostGrid>();
    CartGainUseCase m_gain{m_grid, m_configuration};
};

// Winnings are written into each bet, while the returned result carries either the total or one
// betOdds error naming the bets out of range. One failing bet removes the total but not the
// winnings of the others: with odds 1.09 and 2.0, the second bet still gets 10.0. Both limits are
// inclusive, as 1.10 and 100000 show.
TEST_F(CartGainUseCaseTest, Single_WinningsTotalsAndOddsLimits) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::int64_t>> bets;  // odds, stake
        std::vector<std::optional<double>> winnings;
        std::optional<double> total;
        std::vector<std::string> failing;
    };
    const Case cases[] = {
        {"minimum odds and 2.5", {{1.10, 10}, {2.5, 10}}, {11.0, 25.0}, 36.0, {}},
        {"1.333 x 3 rounds to 4.0", {{1.333, 3}}, {4.0}, 4.0, {}},
        {"below the minimum", {{1.09, 10}, {2.0, 5}}, {std::nullopt, 10.0}, std::nullopt, {"b0"}},
        {"above the maximum", {{100000.01, 1}}, {std::nullopt}, std::nullopt, {"b0"}},
        {"maximum included", {{100000, 1}}, {100000.0}, 100000.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CartBetDomainModel> bets;
        for (std::size_t i = 0; i < c.bets.size(); ++i) {
            bets.push_back(domainBet("b" + std::to_string(i), c.bets[i].first, c.bets[i].second));
        }
        auto result = m_gain.computeSingleWinnings(bets, 1.1, 100000);
        // Checked before looking at the result, because the per-bet winnings must be right on
        // failure too.
        for (std::size_t i = 0; i < bets.size(); ++i) EXPECT_EQ(bets[i].winnings, c.winnings[i]) << i;
        if (c.total) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_DOUBLE_EQ(result.value(), *c.total);
        } else {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error(), CartDomainError::betOdds(c.failing, 1.1, 100000));
        }
    }
}

TEST_F(CartGainUseCaseTest, Combined_RoundingsAndLimits) {
    // The product 1.5 x 1.5 x 1.5 is 3.375 and is rounded to 3.38 before the stake is applied, so
    // the winnings are 33.8 and not 33.75.
    auto r = m_gain.computeCombinedWinnings(10, {1.5, 1.5, 1.5}, 1.1, 100000, 200000);
    EXPECT_DOUBLE_EQ(r.totalOdds, 3.38);  // 337.5 + 0.5000001 floors to 338
    EXPECT_DOUBLE_EQ(*r.winnings, 33.8);
    EXPECT_FALSE(r.error);

    // 2.344999999 already rounds up to 2.35.
    EXPECT_DOUBLE_EQ(CartGainUseCase::roundOdds(2.344999999), 2.35);
    // 234.49 + 0.5000001 stays below 235, so the floor gives 234. The small surplus over one half
    // only lifts values that lie just under the midpoint.
    EXPECT_DOUBLE_EQ(CartGainUseCase::roundOdds(2.3449), 2.34);

    // With no odds the product stays at its starting value of 1.0, which is below the minimum of
    // 1.1. An empty cart therefore reports an odds error and gets no winnings.
    auto empty = m_gain.computeCombinedWinnings(10, {}, 1.1, 100000, 200000);
    EXPECT_DOUBLE_EQ(empty.totalOdds, 1.0);
    EXPECT_EQ(empty.error, CartDomainError::totalOdds(1.1, 100000));
    EXPECT_FALSE(empty.winnings);

    // Twelve bets at 3.0: 531441, above the maximum odds.
    auto tooHigh = m_gain.computeCombinedWinnings(10, std::vector<double>(12, 3.0), 1.1, 100000, 200000);
    EXPECT_DOUBLE_EQ(tooHigh.totalOdds, 531441);
    EXPECT_FALSE(tooHigh.winnings);
    EXPECT_EQ(tooHigh.error, CartDomainError::totalOdds(1.1, 100000));

    // The winnings stay unrounded; the limit test uses them rounded to 0.05.
    auto atLimit = m_gain.computeCombinedWinnings(10, {2.99}, 1.1, 100000, 29.9);
    EXPECT_DOUBLE_EQ(*atLimit.winnings, 2.99 * 10);
    EXPECT_FALSE(atLimit.error);
    auto overLimit = m_gain.computeCombinedWinnings(10, {2.99}, 1.1, 100000, 29.85);
    // Exceeding the gain limit keeps the winnings next to the error, whereas odds out of range
    // leave no winnings. Callers must not take present winnings as proof that there is no error.
    EXPECT_TRUE(overLimit.winnings);
    EXPECT_EQ(overLimit.error, CartDomainError::totalGain(29.85, false));
}

TEST_F(CartGainUseCaseTest, Multiple_StakeWinningsAndErrorsOnce) {
    // Two among four makes six combinations, so a stake of 2 each totals 12. Every combination is
    // rounded to 0.05 before summing: 1.8 x 1.2 = 2.16 at stake 2 is 4.32 and counts as 4.3.
    auto twoAmongFour = m_gain.computeMultipleWinnings(2, {1.5, 2.0, 1.8, 1.2}, 2, 1.1, 100000, 200000);
    EXPECT_EQ(twoAmongFour.totalStake, 12);
    // 3.0, 2.7, 1.8, 3.6, 2.4, 2.16 at stake 2.
    EXPECT_NEAR(*twoAmongFour.winnings, 6.0 + 5.4 + 3.6 + 7.2 + 4.8 + 4.3, 1e-9);
    EXPECT_TRUE(twoAmongFour.errors.empty());

    // Two combinations above the maximum odds: no winnings, one totalOdds.
    auto outOfRange = m_gain.computeMultipleWinnings(1, {400, 300, 1.5, 500}, 2, 1.1, 100000, 200000);
    // Several pairs break the limit, such as 400 x 300 = 120000 and 400 x 500 = 200000, yet the
    // same error is listed once.
    EXPECT_FALSE(outOfRange.winnings);
    EXPECT_EQ(outOfRange.errors, std::vector{CartDomainError::totalOdds(1.1, 100000)});

    // Two combinations above the maximum win: one totalGain, winnings kept with them.
    auto overWin = m_gain.computeMultipleWinnings(10, {50, 40, 1.5}, 2, 1.1, 100000, 700);
    // At stake 10 the pairs win 50 x 40 x 10 = 20000, 50 x 1.5 x 10 = 750 and 40 x 1.5 x 10 = 600.
    // The first two pass the limit of 700, which applies to each combination, and all three still
    // enter the sum.
    ASSERT_TRUE(overWin.winnings);
    EXPECT_DOUBLE_EQ(*overWin.winnings, 20000 + 750 + 600);
    EXPECT_EQ(overWin.errors, std::vector{CartDomainError::totalGain(700, false)});

    // Both cases, in the order first raised.
    auto both = m_gain.computeMultipleWinnings(10, {50, 1.5, 4000}, 2, 1.1, 100000, 100);
    // 50 x 1.5 x 10 = 750 breaks the gain limit first, then 50 x 4000 = 200000 breaks the odds
    // limit. The list is not sorted by priority at this stage, which would put totalOdds first.
    EXPECT_EQ(both.errors,
              (std::vector{CartDomainError::totalGain(100, false), CartDomainError::totalOdds(1.1, 100000)}));
}

// The second argument is the index to start from and the third the number of odds per combination.
// From index 0 in pairs, the products are 2x3, 2x5, 2x7, 3x5, 3x7 and 5x7, in that order.
TEST_F(CartGainUseCaseTest, CombinationOdds_LexicographicAndEdges) {
    const std::vector<double> odds{2, 3, 5, 7};
    EXPECT_EQ(CartGainUseCase::combinationOdds(odds, 0, 2), (std::vector<double>{6, 10, 14, 15, 21, 35}));
    EXPECT_EQ(CartGainUseCase::combinationOdds(odds, 0, 3), (std::vector<double>{30, 42, 70, 105}));
    EXPECT_EQ(CartGainUseCase::combinationOdds(odds, 1, 1), (std::vector<double>{3, 5, 7}));
    // Taking all the remaining odds gives nothing rather than one product: 4 of 4 from index 0,
    // and 3 of 3 from index 1 below. A caller that wants the full product has to compute it as a
    // combined bet.
    EXPECT_TRUE(CartGainUseCase::combinationOdds(odds, 0, 4).empty());
    EXPECT_TRUE(CartGainUseCase::combinationOdds(odds, 1, 3).empty());
    EXPECT_TRUE(CartGainUseCase::combinationOdds(odds, 0, 0).empty());
}

// Reuses the gain fixture and adds whole carts, so the boost grid now takes part in the result.
class GainsUpdateTest : public CartGainUseCaseTest {
protected:
    // Both vectors need the same length, because eligible is indexed by the position in odds
    // without a bounds check.
    CartDomainModel combinedCart(std::vector<double> odds, std::vector<bool> eligible) {
        CartDomainModel cart(BetListType::combined, {}, 10, 10, 2, {});
        for (std::size_t i = 0; i < odds.size(); ++i) {
            auto bet = domainBet("c" + std::to_string(i), odds[i]);
            bet.isBoostEnabled = eligible[i];
            cart.betList.push_back(bet);
        }
        return cart;
    }
};

// The boost applies its percentage to the net gain of the eligible bets. Three bets give odds 5.4,
// so 10 percent of (5.4 - 1) x 10 is 4.4, added to 54 for 58.4.
TEST_F(GainsUpdateTest, CombiBoost_UsesEligibleBetsAtTheirLevel) {
    m_grid->grid = CombiBoostGridDomainModel{"G1", {{2, 5.0}, {3, 10.0}, {4, 10.0}}};
    auto cart = combinedCart({1.5, 2.0, 1.8}, {true, true, true});
    GainsUpdate::updateGains(cart, m_gain, 1.1, 100000, 200000);
    EXPECT_DOUBLE_EQ(*cart.combinedTotalOdds, 5.4);
    EXPECT_DOUBLE_EQ(*cart.combinedWinningsBeforeBoost, 54);
    ASSERT_TRUE(cart.combinedBoost);
    EXPECT_EQ(cart.combinedBoost->percentage, 10.0);
    EXPECT_NEAR(*cart.combinedBoost->additionalWinnings, 4.4, 1e-9);
    EXPECT_EQ(cart.combinedBoost->gridId, "G1");
    EXPECT_DOUBLE_EQ(*cart.combinedWinningsWithBoost, 58.4);

    auto four = combinedCart({1.5, 2.0, 1.8, 1.2}, {true, true, true, true});
    GainsUpdate::updateGains(four, m_gain, 1.1, 100000, 200000);
    EXPECT_NEAR(*four.combinedBoost->additionalWinnings, 5.48, 1e-9);
    // 64.8 + 5.48 = 70.28, which is rounded to 70.30. The additional winnings themselves keep
    // their unrounded 5.48.
    EXPECT_DOUBLE_EQ(*four.combinedWinningsWithBoost, 70.30);

    // Two eligible of three: level 2 over their two odds; the winnings use all three.
    auto two = combinedCart({1.5, 2.0, 1.8}, {true, true, false});
    GainsUpdate::updateGains(two, m_gain, 1.1, 100000, 200000);
    EXPECT_EQ(two.combinedBoost->percentage, 5.0);
    // The two eligible odds multiply to 3.0, so 5 percent of (3.0 - 1) x 10 is 1.0; the third bet
    // adds nothing to the boost.
    EXPECT_NEAR(*two.combinedBoost->additionalWinnings, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(*two.combinedWinningsBeforeBoost, 54);

    // Caps the extra amount only: the computed 4.4 is cut to 3.
    m_settings.offerLimits().boostAdditionalWinningLimit = 3;
    auto capped = combinedCart({1.5, 2.0, 1.8}, {true, true, true});
    GainsUpdate::updateGains(capped, m_gain, 1.1, 100000, 200000);
    EXPECT_EQ(capped.combinedBoost->additionalWinnings, 3.0);
}

// The grid level must equal the eligible count. With three eligible bets and only a level 2 row,
// the boost does not fall back to the lower level, and one eligible bet does not reach up to level
// 2.
TEST_F(GainsUpdateTest, CombiBoost_AbsentWithoutLevelPercentageOrSwitch) {
    struct Case {
        const char* name;
        std::optional<CombiBoostGridDomainModel> grid;
        bool enabled;
        std::vector<bool> eligible;
    };
    const Case cases[] = {
        {"one eligible bet", CombiBoostGridDomainModel{"G", {{2, 5.0}, {3, 10.0}}}, true, {true, false, false}},
        {"level missing", CombiBoostGridDomainModel{"G", {{2, 5.0}}}, true, {true, true, true}},
        {"level without percentage", CombiBoostGridDomainModel{"G", {{3, std::nullopt}}}, true, {true, true, true}},
        {"unreadable grid", std::nullopt, true, {true, true, true}},
        {"switch off", CombiBoostGridDomainModel{"G", {{3, 10.0}}}, false, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_grid->grid = c.grid;
        m_settings.offerLimits().isBoostEnabled = c.enabled;
        auto cart = combinedCart({1.5, 2.0, 1.8}, c.eligible);
        GainsUpdate::updateGains(cart, m_gain, 1.1, 100000, 200000);
        EXPECT_FALSE(cart.combinedBoost);
        // The winnings with boost are still filled in when no boost applies, and then equal the
        // plain 5.4 x 10 = 54.
        EXPECT_DOUBLE_EQ(*cart.combinedWinningsWithBoost, 54);
    }
}

// The plain 54 and the boosted 58.4 both exceed the limit of 50. The new error carries true
// because a boost applies, and it replaces the earlier totalGain despite its different limit and
// flag, leaving the unrelated expired error alone.
TEST_F(GainsUpdateTest, TotalGain_RecordedWithBoostFlagAndReplacingAnEarlierOne) {
    m_grid->grid = CombiBoostGridDomainModel{"G1", {{3, 10.0}}};
    auto cart = combinedCart({1.5, 2.0, 1.8}, {true, true, true});
    cart.errorList = {CartDomainError::expiredBets({"x"}), CartDomainError::totalGain(1, false)};
    GainsUpdate::updateGains(cart, m_gain, 1.1, 100000, 50);
    EXPECT_EQ(cart.errorList,
              (std::vector{CartDomainError::expiredBets({"x"}), CartDomainError::totalGain(50, true)}));
}

}  // namespace
}  // namespace quorva::test
