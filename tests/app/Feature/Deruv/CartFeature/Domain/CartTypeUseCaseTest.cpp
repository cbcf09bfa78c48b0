/*
 * Checks the rules that settle a cart's bet type from its number of bets, the user's last choice
 * and its errors. Each table row gives a starting cart, which the use case changes in place, and
 * the type, disabled types, k and errors expected afterwards. A second test shows that the model
 * applies none of these rules when it is built.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

CartDomainModel cartOf(std::size_t n, std::optional<BetListType> last, std::int64_t k = 2,
                       std::vector<CartDomainError> errors = {}) {
    std::vector<CartBetDomainModel> bets;
    for (std::size_t i = 0; i < n; ++i) {
        auto bet = domainBet("t" + std::to_string(i), 2.0);
        // Starts switched on for each bet, so the rows ending in single or multiple prove that the
        // rules switch it off.
        bet.isBoostEnabled = true;
        bets.push_back(bet);
    }
    return CartDomainModel(last, std::move(bets), 10, 10, k, std::move(errors));
}

TEST(CartTypeUseCase, UpdateBetListType_TypeDisabledTypesAndK) {
    using B = BetListType;
    // Both errors are used together in one row, to show that falling back to single bets drops the
    // exclusion and keeps the expiry.
    const auto exclusion = CartDomainError::exclusion({"t0", "t1"});
    const auto expired = CartDomainError::expiredBets({"t0"});
    struct Case {
        const char* name;
        CartDomainModel cart;
        BetListType type;
        std::vector<BetListType> disabled;
        std::int64_t k;
        std::vector<CartDomainError> errors;
    };
    // With two bets, a choice of multiple counts as no choice: combined, or single if the bets
    // exclude each other. An explicit combined stays despite an exclusion, and keeps the error. k
    // is held between 2 and n - 1: 7 among five bets becomes 4, 4 among three becomes 2.
    const Case cases[] = {
        {"empty cart", cartOf(0, std::nullopt), B::single, {B::combined, B::multiple}, 2, {}},
        {"one bet, combined chosen", cartOf(1, B::combined), B::single, {B::combined, B::multiple}, 2, {}},
        {"two bets, no choice", cartOf(2, std::nullopt, 5), B::combined, {B::multiple}, 2, {}},
        {"two bets, exclusion", cartOf(2, std::nullopt, 2, {expired, exclusion}), B::single, {B::multiple}, 2,
         {expired}},
        {"two bets, multiple chosen", cartOf(2, B::multiple), B::combined, {B::multiple}, 2, {}},
        {"two bets, multiple chosen, exclusion", cartOf(2, B::multiple, 2, {exclusion}), B::single, {B::multiple}, 2,
         {}},
        {"three bets, combined chosen, exclusion", cartOf(3, B::combined, 2, {exclusion}), B::combined, {}, 2,
         {exclusion}},
        {"three bets, multiple chosen", cartOf(3, B::multiple, 4), B::multiple, {}, 2, {}},
        {"five bets, k 3", cartOf(5, B::multiple, 3), B::multiple, {}, 3, {}},
        {"five bets, k 7", cartOf(5, B::multiple, 7), B::multiple, {}, 4, {}},
        {"five bets, k 2", cartOf(5, B::multiple, 2), B::multiple, {}, 2, {}},
    };
    CartTypeUseCase useCase;
    // Copied out of the constant table, because the use case writes its results into the cart it
    // is given.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        useCase.updateBetListType(c.cart);
        EXPECT_EQ(c.cart.betListType, c.type);
        EXPECT_EQ(c.cart.disabledBetListType, c.disabled);
        EXPECT_EQ(c.cart.multipleType, c.k);
        EXPECT_EQ(c.cart.errorList, c.errors);
        for (const auto& bet : c.cart.betList) EXPECT_EQ(bet.isBoostEnabled, c.type == B::combined) << bet.id;
    }
}

TEST(CartDomainModel, Init_TypeInForceIsTheLastChoiceUntilTheRulesRun) {
    // Multiple is impossible without bets, yet it stays in force here: the constructor takes the
    // choice as it is, and only the use case corrects it.
    CartDomainModel cart(BetListType::multiple, {}, 10, 10, 2, {});
    EXPECT_EQ(cart.betListType, BetListType::multiple);
    EXPECT_EQ(CartDomainModel::makeEmpty().betListType, BetListType::single);
    EXPECT_EQ(CartDomainModel::makeEmpty().combinedStake, 10);
    EXPECT_EQ(CartDomainModel::makeEmpty().multipleType, 2);
}

}  // namespace
}  // namespace quorva::test
