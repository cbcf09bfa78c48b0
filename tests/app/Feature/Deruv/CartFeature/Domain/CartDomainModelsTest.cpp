/*
 * Pins down the cart's domain rules that need no gain calculation: decoding exclusion masks,
 * keeping one error per kind, mapping bet data to domain bets, and announcing the next combi boost
 * level. The mask, error and mapping tests call their functions directly. The incentive tests run
 * through a fixture whose fake grid and in-memory settings are shared by pointer with the use
 * case, so a test changes those and then calls updateBoostIncentive, which writes its result into
 * the cart it receives.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartAuthorizationExclusion.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainMapping.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The leftmost character is bit 0, so "11010000" gives 1 + 2 + 8 = 11 rather than 208. A string of
// any other length, or with a character other than 0 and 1, gives no mask at all. The last row
// holds eight characters but nine bytes, because its final letter takes two bytes in UTF-8.
TEST(CartAuthorizationExclusion, FromBinaryString_EightBinaryCharactersOnly) {
    const std::vector<std::pair<const char*, std::optional<std::uint32_t>>> cases{
        {"11010000", 11u}, {"11111111", 255u}, {"00000000", 0u}, {"1101000", std::nullopt},
        {"110100000", std::nullopt}, {"1101000a", std::nullopt}, {"", std::nullopt}, {"1101000\xC3\xA9", std::nullopt}};
    for (const auto& [text, raw] : cases) {
        SCOPED_TRACE(text);
        auto mask = CartAuthorizationExclusion::fromBinaryString(text);
        // Stops the test here on a mismatch, because the next step dereferences mask and relies on
        // it holding a value whenever raw does.
        ASSERT_EQ(mask.has_value(), raw.has_value());
        if (raw) {
            EXPECT_EQ(mask->rawValue, *raw);
        }
    }
    auto bet = dataBet("b", 1, 2);
    // Seven characters cannot be parsed, so the mapping falls back to mask 11. The valid
    // "00000000" below must stay 0: the fallback depends on a failed parse, not on a zero result.
    bet.market.authorizationExclusion = "1101000";
    EXPECT_EQ(CartDomainMapping::domainModel(bet, std::nullopt, 1.1).authorizationExclusion.rawValue, 11u);
    bet.market.authorizationExclusion = "00000000";
    EXPECT_EQ(CartDomainMapping::domainModel(bet, std::nullopt, 1.1).authorizationExclusion.rawValue, 0u);
}

// Errors match on their kind, not on their values: totalOdds(3, 4) takes the slot of totalOdds(1,
// 2) while the expired error keeps its place. A kind that is not yet in the list grows it, here
// from two to three.
TEST(CartDomainError, AddOrReplace_ReplacesTheFirstOfTheSameCase) {
    std::vector<CartDomainError> errors{CartDomainError::expiredBets({"a"}), CartDomainError::totalOdds(1, 2)};
    addOrReplace(errors, CartDomainError::totalOdds(3, 4));
    EXPECT_EQ(errors, (std::vector{CartDomainError::expiredBets({"a"}), CartDomainError::totalOdds(3, 4)}));
    addOrReplace(errors, CartDomainError::technical());
    EXPECT_EQ(errors.size(), 3u);
    // Equality compares the ids in sequence, so expectations on exclusion errors must list them in
    // the order the code produces.
    EXPECT_NE(CartDomainError::exclusion({"a", "b"}), CartDomainError::exclusion({"b", "a"}));
}

TEST(CartDomainMapping, BetFields_LabelsOutcomeIdAndBoostEligibility) {
    EXPECT_EQ(ButtonDataModel::make(7, "1", 2.0, 1, 0, 2, 0, "").buttonId, "7_1");
    auto bet = dataBet("b", 1, 2, 1, 1.5);
    bet.market.handicap = "-1.5";
    // An empty team makes the outcome fall back to "1"; a team that is filled in, such as "OM"
    // below, wins over it.
    bet.button.team = "";
    auto model = CartDomainMapping::domainModel(bet, std::nullopt, 1.5);
    EXPECT_EQ(model.marketLabel, "1N2 -1.5");
    EXPECT_EQ(model.selectedOutcome, "1");
    EXPECT_TRUE(model.isBoostEnabled);  // odds equal to the minimum count
    EXPECT_FALSE(CartDomainMapping::domainModel(bet, std::nullopt, 1.51).isBoostEnabled);
    // Eligibility needs both the odds and the list type: no type yet or combined allows the boost,
    // while single and multiple refuse it even at sufficient odds.
    EXPECT_TRUE(CartDomainMapping::domainModel(bet, BetListType::combined, 1.5).isBoostEnabled);
    EXPECT_FALSE(CartDomainMapping::domainModel(bet, BetListType::single, 1.5).isBoostEnabled);
    EXPECT_FALSE(CartDomainMapping::domainModel(bet, BetListType::multiple, 1.5).isBoostEnabled);
    // Only an empty handicap could count as absent here: a lone space is neither trimmed nor
    // dropped, so the label ends in two spaces, the separator and the handicap itself.
    bet.market.handicap = " ";
    bet.button.team = "OM";
    model = CartDomainMapping::domainModel(bet, std::nullopt, 1.1);
    EXPECT_EQ(model.marketLabel, "1N2  ");
    EXPECT_EQ(model.selectedOutcome, "OM");
}

// Members are initialised in declaration order, so the settings and the grid must stay above the
// use case that is built from them.
class CombiBoostIncentiveUseCaseTest : public ::testing::Test {
protected:
    // Flags the first `eligible` bets and leaves the rest unflagged, which lets a case separate
    // the eligible count from the cart size.
    CartDomainModel combined(int eligible, int total) {
        CartDomainModel cart(BetListType::combined, {}, 10, 10, 2, {});
        for (int i = 0; i < total; ++i) {
            auto bet = domainBet("i" + std::to_string(i), 2.0);
            bet.isBoostEnabled = i < eligible;
            cart.betList.push_back(bet);
        }
        return cart;
    }
    test::InMemoryConfiguration m_settings;
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeCombiBoostRepository> m_grid = std::make_shared<FakeCombiBoostRepository>();
    CombiBoostIncentiveUseCase m_useCase{m_grid, m_configuration};
};

// The incentive comes from the first row whose level exceeds the eligible count, and its bet count
// is that level minus the eligible bets. With levels 2 and 6 and three eligible bets, level 6 is
// chosen: 6 - 3 = 3 more bets for 30 percent. When no row lies above the count, there is no
// incentive.
TEST_F(CombiBoostIncentiveUseCaseTest, UpdateBoostIncentive_FirstRowAboveTheEligibleCount) {
    using Rows = std::vector<CombiBoostGridLevelDataModel>;
    const Rows threeToFive{{3, 5.0, "G"}, {4, 10.0, "G"}, {5, 15.0, "G"}};
    struct Case {
        const char* name;
        Rows rows;
        int eligible, total;
        std::optional<BoostIncentiveDomainModel> expected;
    };
    const Case cases[] = {
        {"two eligible, first level 3", threeToFive, 2, 2, BoostIncentiveDomainModel{1, 5.0}},
        {"four eligible, one to the last", threeToFive, 4, 4, BoostIncentiveDomainModel{1, 15.0}},
        {"past the last level", threeToFive, 5, 6, std::nullopt},
        {"none eligible: the whole first level", threeToFive, 0, 3, BoostIncentiveDomainModel{3, 5.0}},
        // The grid's own rows, not a level list that starts at 2.
        {"a level-1 row for a cart of no eligible bet", {{1, 2.5, "G"}, {3, 5.0, "G"}}, 0, 2,
         BoostIncentiveDomainModel{1, 2.5}},
        {"a level-1 row passed", {{1, 2.5, "G"}, {3, 5.0, "G"}}, 1, 2, BoostIncentiveDomainModel{2, 5.0}},
        {"a gap: the next row that exists", {{2, 5.0, "G"}, {6, 30.0, "G"}}, 3, 3, BoostIncentiveDomainModel{3, 30.0}},
        {"an empty grid", {}, 2, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_grid->rows = c.rows;
        auto cart = combined(c.eligible, c.total);
        m_useCase.updateBoostIncentive(cart);
        EXPECT_EQ(cart.boostIncentive, c.expected);
    }
}

// Two eligible bets against a level 3 row would normally yield one more bet for 5 percent, so each
// missing incentive below is due to the single condition that block changes.
TEST_F(CombiBoostIncentiveUseCaseTest, UpdateBoostIncentive_NoneForErrorsOtherTypesSwitchOffOrUnreadableGrid) {
    m_grid->rows = {{3, 5.0, "G"}};
    auto withError = combined(2, 2);
    withError.errorList = {CartDomainError::totalGain(10, false)};
    m_useCase.updateBoostIncentive(withError);
    EXPECT_FALSE(withError.boostIncentive);

    auto single = combined(2, 2);
    single.betListType = BetListType::single;
    m_useCase.updateBoostIncentive(single);
    EXPECT_FALSE(single.boostIncentive);

    m_grid->fails = true;
    auto unreadable = combined(2, 2);
    m_useCase.updateBoostIncentive(unreadable);
    EXPECT_FALSE(unreadable.boostIncentive);

    // The grid must be readable again before the switch is turned off, otherwise the failed read
    // would still explain the missing incentive.
    m_grid->fails = false;
    m_settings.offerLimits().isBoostEnabled = false;
    auto off = combined(2, 2);
    m_useCase.updateBoostIncentive(off);
    EXPECT_FALSE(off.boostIncentive);
}

}  // namespace
}  // namespace quorva::test
