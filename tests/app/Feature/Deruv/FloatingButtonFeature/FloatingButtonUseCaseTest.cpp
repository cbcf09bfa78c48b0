/*
 * Checks the model that the floating button's use case derives from the normal and the boosted
 * carts: how many bets they hold together and which odds, if any, to show. The carts are the app's
 * own repositories and use cases over a test store, filled through a fixture with a fixed offer.
 * One test reads the model directly for several cart contents; the other subscribes and follows it
 * as the carts change. Work waits on manual queues, so a queue has to be drained before its effect
 * can be seen.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCase.h"

#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// Both carts over a store, and the button's use case reading them.
struct FloatingButtonCarts {
    // Fills the offer that the cases pick from by outcome id: 11 at 1.85, 21 at 2.0, 31 at 1.5 and
    // 41 at 3.0. Outcome 41 is dated an hour in the past, which makes it the expired bet, while
    // boosted odd 5 lies a day ahead and is still open.
    FloatingButtonCarts() {
        stack.offer->addSelection(1, 11, 1, 1.85);
        stack.offer->addSelection(2, 21, 1, 2.0);
        stack.offer->addSelection(3, 31, 1, 1.5);
        stack.offer->addSelection(4, 41, 1, 3.0, 2, cartNow() - 1h);
        stack.boostedOffer->addCombination(5, 3.2, cartNow() + 24h);
    }
    // The result is ignored, but the queue is drained so that the new type is in force before the
    // model is read.
    void selectType(BetListType type) {
        stack.cartUseCase->selectBetListType(type, [](CartDomainModel) {});
        queue->runUntilIdle();
    }

    // Members are built in this order: the environment and the queue come before the stack that
    // works on them, and the use case comes last because it takes the stack's repositories.
    RealmTestEnvironment environment;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    CartScreenStack stack{std::make_shared<FakeServiceCartRemoteDataSource>(), queue};
    std::shared_ptr<FloatingButtonUseCase> useCase = std::make_shared<FloatingButtonUseCase>(FloatingButtonUseCase::Dependencies{
        stack.cartRepository, stack.boostedOddsCartRepository, stack.cartUseCase, stack.boostedOddsCartUseCase});
};

TEST(FloatingButtonUseCaseTest, CountsBothCarts_OddsByTheFirstRuleThatApplies) {
    struct Case {
        const char* name;
        std::function<void(FloatingButtonCarts&)> fill;
        FloatingButtonDomainModel expected;
    };
    // One bet shows its own odds, and a combined slip shows the product, 1.85 * 2.0 * 1.5 = 5.55.
    // Three bets added without choosing a type count as combined. An expired bet is still counted
    // but removes the odds, as do several single bets, a multiple slip, or a boosted odd beside a
    // normal bet.
    const std::vector<Case> cases{
        {"empty carts", [](FloatingButtonCarts&) {}, {0, std::nullopt}},
        {"one single bet", [](FloatingButtonCarts& c) { c.stack.add(11); }, {1, 1.85}},
        {"two single bets",
         [](FloatingButtonCarts& c) {
             c.stack.add(11), c.stack.add(21);
             c.selectType(BetListType::single);
         },
         {2, std::nullopt}},
        {"combined", [](FloatingButtonCarts& c) { c.stack.add(11), c.stack.add(21), c.stack.add(31); }, {3, 1.85 * 2.0 * 1.5}},
        {"combined with an expired bet",
         [](FloatingButtonCarts& c) { c.stack.add(11), c.stack.add(21), c.stack.add(41); },
         {3, std::nullopt}},
        {"multiple",
         [](FloatingButtonCarts& c) {
             c.stack.add(11), c.stack.add(21), c.stack.add(31);
             c.selectType(BetListType::multiple);
         },
         {3, std::nullopt}},
        {"one bet beside a boosted odd", [](FloatingButtonCarts& c) { c.stack.add(11), c.stack.addBoosted(5); }, {2, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New carts for each case, so no bet or chosen type carries over to the next one.
        FloatingButtonCarts carts;
        c.fill(carts);
        const FloatingButtonDomainModel model = carts.useCase->getFloatingButton();
        EXPECT_EQ(model.betsCount, c.expected.betsCount);
        // Stops here on a mismatch, since the comparison below reads both values. That one allows
        // a small difference because the product is a floating-point result.
        ASSERT_EQ(model.odds.has_value(), c.expected.odds.has_value());
        if (model.odds) {
            EXPECT_NEAR(*model.odds, *c.expected.odds, 1e-9);
        }
    }
}

TEST(FloatingButtonUseCaseTest, Observation_AfterBothCartsSignal_WithoutRepeats) {
    FloatingButtonCarts carts;
    std::vector<FloatingButtonDomainModel> seen;
    auto subscription = carts.useCase->observeFloatingButton().sink([&](const auto& model) { seen.push_back(model); });
    // Store changes are delivered on the environment's queue, which is not the one selectType
    // drains. It is run after each change so that every state is seen separately and not merged
    // with the next.
    carts.environment.queue->runUntilIdle();
    EXPECT_EQ(seen, std::vector<FloatingButtonDomainModel>{FloatingButtonDomainModel{}});

    carts.stack.add(11);
    carts.environment.queue->runUntilIdle();
    carts.stack.addBoosted(5);
    carts.environment.queue->runUntilIdle();
    // A stake stored after an entry changes neither the count nor the odds: no new model.
    carts.stack.cartUseCase->updateStake(carts.stack.cartRepository->getCart()->betList.at(0).id, 25, [](const CartUseCase::SharedCart&) {});
    carts.stack.cartStore->saveWorkingCopy();
    carts.environment.queue->runUntilIdle();
    // Both carts start empty and together give a single first model. The saved stake would add a
    // fourth entry, a second {2, none}, if repeats were let through.
    EXPECT_EQ(seen, (std::vector<FloatingButtonDomainModel>{{0, std::nullopt}, {1, 1.85}, {2, std::nullopt}}));

    subscription.cancel();
    carts.stack.addBoosted(5);
    carts.environment.queue->runUntilIdle();
    EXPECT_EQ(seen.size(), 3u) << "nothing after the subscription ends";
}

}  // namespace
}  // namespace quorva::test
