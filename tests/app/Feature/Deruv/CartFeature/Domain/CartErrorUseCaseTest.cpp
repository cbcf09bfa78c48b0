/*
 * Checks how the cart collects its errors: expired bets, bets that may not be combined, and too
 * many bets, for ordinary carts and for boosted odds carts. The use case reads limits from
 * in-memory settings and the time from a fake server date, so expiry is exact to the second. Each
 * check takes a cart and records into its error list, which comes back sorted by priority from
 * checkMaxBetsNumber and from the boosted odds check. The ordinary limit check also fills in which
 * multiple sizes the cart can offer.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The fake date is held by the fixture and by the use case alike, so tests derive finTs from
// m_serverDate->now and compare against the very instant the use case sees. The use case is
// declared last because it is built from the members above it.
class CartErrorUseCaseTest : public ::testing::Test {
protected:
    test::InMemoryConfiguration m_settings;
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    CartErrorUseCase m_useCase{m_configuration, m_serverDate};
};

// Holds just the values the compatibility cases vary, in the order the brace lists use: id, sport,
// competition, event, market type, mask.
struct BetRow {
    const char* id;
    std::int64_t sport, comp, event, marketType;
    std::uint32_t mask;
};

// Builds full bets from the short rows and keeps their order, which later decides the order of the
// ids inside an error.
std::vector<CartBetDomainModel> betsOf(const std::vector<BetRow>& rows) {
    std::vector<CartBetDomainModel> bets;
    for (const auto& s : rows) {
        auto bet = domainBet(s.id, 2.0);
        bet.sportId = s.sport;
        bet.compId = s.comp;
        bet.eventId = s.event;
        bet.marketType = s.marketType;
        bet.authorizationExclusion = CartAuthorizationExclusion{s.mask};
        bets.push_back(bet);
    }
    return bets;
}

// Each bet is judged by its own mask against the others, so one bet can be excluded while its
// partner is not. A set bit 0 permits a shared sport (mask 1 passes, mask 0 fails) and a set bit 3
// permits a shared market type (15 passes, 7 fails). Higher bits add demands: 27 is 11 + 16 and
// requires the same sport, while 64 forbids different events. Mask 11 accepts a shared sport and
// competition but not a shared event.
TEST_F(CartErrorUseCaseTest, AuthorizationExclusions_CompatibilityRules) {
    struct Case {
        const char* name;
        std::vector<BetRow> bets;
        std::set<std::string> excluded;
    };
    const Case cases[] = {
        {"same event, default masks", {{"a", 1, 1, 1, 1, 11}, {"b", 1, 1, 1, 2, 11}}, {"a", "b"}},
        {"same sport and competition, other events", {{"a", 1, 1, 1, 1, 11}, {"b", 1, 1, 2, 1, 11}}, {}},
        {"one bet needs the same sport",
         {{"a", 9, 9, 9, 9, 27}, {"b", 1, 1, 1, 1, 11}, {"c", 1, 1, 2, 1, 11}},
         {"a"}},
        {"mask 0 sharing a sport", {{"a", 1, 1, 1, 1, 0}, {"b", 1, 2, 2, 2, 0}}, {"a", "b"}},
        {"mask 1 sharing a sport", {{"a", 1, 1, 1, 1, 1}, {"b", 1, 2, 2, 2, 1}}, {}},
        {"one bet is never excluded", {{"a", 1, 1, 1, 1, 0xF0}}, {}},
        {"same market type forbidden", {{"a", 1, 1, 1, 5, 7}, {"b", 2, 2, 2, 5, 15}}, {"a"}},
        {"different events forbidden", {{"a", 1, 1, 1, 1, 11 | 64}, {"b", 1, 1, 2, 1, 11}}, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_useCase.checkAuthorizationExclusions(betsOf(c.bets)), c.excluded);
    }
}

TEST_F(CartErrorUseCaseTest, CheckErrors_ExpiredThenExclusionUnlessSingleChosenOrSkipped) {
    // Bets a and b share event 1 and so exclude each other, while c stands apart in every field.
    // Only a is then made to expire, so the two errors carry different ids.
    auto bets = betsOf({{"a", 1, 1, 1, 1, 11}, {"b", 1, 1, 1, 2, 11}, {"c", 2, 2, 2, 2, 11}});
    bets[0].finTs = m_serverDate->now - std::chrono::seconds(1);
    bets[2].finTs = m_serverDate->now;  // ends now: not yet expired

    CartDomainModel cart(std::nullopt, bets, 10, 10, 2, {});
    m_useCase.checkErrors(cart, false);
    EXPECT_EQ(cart.errorList,
              (std::vector{CartDomainError::expiredBets({"a"}), CartDomainError::exclusion({"a", "b"})}));

    // Choosing single drops the exclusion check, since those bets are not combined; expiry is
    // still reported. Passing true as the second argument has the same effect for a combined cart
    // below.
    CartDomainModel single(BetListType::single, bets, 10, 10, 2, {});
    m_useCase.checkErrors(single, false);
    EXPECT_EQ(single.errorList, std::vector{CartDomainError::expiredBets({"a"})});

    CartDomainModel skipped(BetListType::combined, bets, 10, 10, 2, {});
    m_useCase.checkErrors(skipped, true);
    EXPECT_EQ(skipped.errorList, std::vector{CartDomainError::expiredBets({"a"})});
}

TEST_F(CartErrorUseCaseTest, CheckMaxBetsNumber_LimitsAndPossibleK) {
    auto cartOf = [](std::size_t n, BetListType type) {
        std::vector<CartBetDomainModel> bets;
        for (std::size_t i = 0; i < n; ++i) bets.push_back(domainBet("m" + std::to_string(i), 2.0));
        CartDomainModel cart(type, bets, 10, 10, 2, {});
        return cart;
    };
    // Exactly 20 singles are still within the limit. The multiple sizes run from 2 to one less
    // than the bet count, so 20 bets give 2 to 19, which is 18 entries.
    auto twenty = cartOf(20, BetListType::single);
    m_useCase.checkMaxBetsNumber(twenty);
    EXPECT_TRUE(twenty.errorList.empty());
    EXPECT_EQ(twenty.possibleMultipleTypeList.size(), 18u);
    EXPECT_EQ(twenty.possibleMultipleTypeList.front(), 2);
    EXPECT_EQ(twenty.possibleMultipleTypeList.back(), 19);

    auto twentyOne = cartOf(21, BetListType::single);
    m_useCase.checkMaxBetsNumber(twentyOne);
    EXPECT_EQ(twentyOne.errorList, std::vector{CartDomainError::maxBetsNumber(20)});
    // Going over the limit leaves the list of multiple sizes empty as well as raising the error.
    EXPECT_TRUE(twentyOne.possibleMultipleTypeList.empty());

    // Multiple has its own lower limit of 6, so seven bets fail here although they would pass as
    // singles.
    auto seven = cartOf(7, BetListType::multiple);
    m_useCase.checkMaxBetsNumber(seven);
    EXPECT_EQ(seven.errorList, std::vector{CartDomainError::maxBetsNumber(6)});

    // A configured value takes the place of the combined limit, and the error reports the value in
    // force, here 2.
    m_settings.setValue("demat_maxLimitBetsCombined", std::int64_t{2});
    auto three = cartOf(3, BetListType::combined);
    m_useCase.checkMaxBetsNumber(three);
    EXPECT_EQ(three.errorList, std::vector{CartDomainError::maxBetsNumber(2)});
}

// The cart has no bets and gains no new error, yet its list is still sorted: priorities 6, 2, 1, 3
// become 1, 2, 3, 6.
TEST_F(CartErrorUseCaseTest, CheckMaxBetsNumber_SortsByPriority) {
    CartDomainModel cart(BetListType::single, {}, 10, 10, 2,
                         {CartDomainError::technical(), CartDomainError::exclusion({"a"}),
                          CartDomainError::expiredBets({"b"}), CartDomainError::maxBetsNumber(3)});
    m_useCase.checkMaxBetsNumber(cart);
    EXPECT_EQ(cart.errorList, (std::vector{CartDomainError::expiredBets({"b"}), CartDomainError::exclusion({"a"}),
                                           CartDomainError::maxBetsNumber(3), CartDomainError::technical()}));
    // totalOdds and betOdds share priority 4, so priority alone does not order those two.
    const std::vector<std::pair<CartDomainError, int>> priorities{
        {CartDomainError::expiredBets({}), 1}, {CartDomainError::exclusion({}), 2},
        {CartDomainError::maxBetsNumber(1), 3}, {CartDomainError::totalOdds(1, 2), 4},
        {CartDomainError::betOdds({}, 1, 2), 4}, {CartDomainError::totalGain(1, true), 5},
        {CartDomainError::technical(), 6}};
    for (const auto& [error, priority] : priorities) EXPECT_EQ(error.priority(), priority) << error;
}

TEST_F(CartErrorUseCaseTest, CheckErrorsBoostedOdds_LimitThenExpiredSortedByPriority) {
    // The first `expired` bets end one second before the server date and the others exactly on it,
    // so the expected ids start at bo0.
    auto cartOf = [this](std::size_t n, std::size_t expired) {
        BoostedOddsCartDomainModel cart;
        for (std::size_t i = 0; i < n; ++i) {
            BoostedOddsCartBetDomainModel bet;
            bet.id = "bo" + std::to_string(i);
            bet.stake = 2;
            // Ends exactly now: not yet expired.
            bet.finTs = i < expired ? m_serverDate->now - std::chrono::seconds(1) : m_serverDate->now;
            cart.betList.push_back(bet);
        }
        return cart;
    };
    auto nine = cartOf(9, 1);
    EXPECT_EQ(m_useCase.maxBetsNumberError(nine), CartDomainError::maxBetsNumber(8));
    m_useCase.checkErrors(nine);
    // Nine bets exceed the limit of 8 by one. The expired error has priority 1 and the limit error
    // 3, hence this order.
    EXPECT_EQ(nine.errorList, (std::vector{CartDomainError::expiredBets({"bo0"}), CartDomainError::maxBetsNumber(8)}));

    auto eight = cartOf(8, 0);
    EXPECT_EQ(m_useCase.maxBetsNumberError(eight), std::nullopt);
    m_useCase.checkErrors(eight);
    EXPECT_TRUE(eight.errorList.empty());

    // With the limit lowered to 1, two expired bets still make a single expired error that lists
    // both ids in cart order.
    m_settings.setValue("demat_maxLimitCombiBonus", std::int64_t{1});
    auto two = cartOf(2, 2);
    m_useCase.checkErrors(two);
    EXPECT_EQ(two.errorList,
              (std::vector{CartDomainError::expiredBets({"bo0", "bo1"}), CartDomainError::maxBetsNumber(1)}));
}

}  // namespace
}  // namespace quorva::test
