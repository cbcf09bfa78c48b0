/*
 * Tests the store side of the odds-betting cart: what is written for absent values, how a save
 * replaces the previous cart, when observers are told, and how shared rows are refreshed. Carts
 * are built as data models, turned into store models and saved; the tests then read them back
 * through the same data source. Unlike the repository, nothing here caches, so a read shows the
 * stored rows directly.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"

#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class CartDataSourceTest : public ::testing::Test {
protected:
    // Each call makes a cart with a new id, so two results stand for two different carts.
    CartDataModel cartWith(std::vector<CartBetDataModel> bets) {
        auto cart = CartDataModel::makeNewCart(cartNow());
        cart.betList = std::move(bets);
        return cart;
    }
    RealmTestEnvironment m_environment;
    CartDataSource m_dataSource{std::make_shared<DeleteRealmBetChildrenHelper>()};
};

TEST_F(CartDataSourceTest, Snapshots_AbsentValuesRoundTripAndIdsKeepDuplicates) {
    // The first bet lacks a start, a stat id and a competition, while the second has them all, so
    // the two sides of the mapping are covered in one save.
    auto first = dataBet("b1", 1, 11);
    first.offer.startTs = std::nullopt;
    first.offer.statId = std::nullopt;
    first.comp = std::nullopt;
    auto second = dataBet("b2", 2, 21);
    ASSERT_TRUE(m_dataSource.save(cartWith({first, second}).toRealmModel()).isSuccess());

    auto stored = m_dataSource.storedCarts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].betList[0].offer->startTs, platform::Date{});
    EXPECT_EQ(stored[0].betList[0].offer->statId, -1);
    auto read = CartRepository::map(stored[0]);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->betList[0], first);
    EXPECT_EQ(read->betList[1], second);

    // The ids come back in bet order with one entry per bet, so competition 7 appears twice; a
    // caller that needs distinct ids has to reduce them.
    EXPECT_EQ(m_dataSource.storedEventIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(m_dataSource.storedButtonIds(), (std::vector<std::string>{"11_1", "21_1"}));
    EXPECT_EQ(m_dataSource.storedCompIds(), (std::vector<std::int64_t>{7, 7}));
    EXPECT_EQ(m_dataSource.storedSportIds(), (std::vector<std::int64_t>{1, 1}));
}

TEST_F(CartDataSourceTest, Save_ReplacesACartStoredUnderAnotherIdWithItsSnapshots) {
    // Kept in store form, so that its id can be compared and the saved object checked as a whole.
    const auto older = cartWith({dataBet("b1", 1, 11), dataBet("b2", 2, 21)}).toRealmModel();
    ASSERT_TRUE(m_dataSource.save(older).isSuccess());
    auto newer = cartWith({dataBet("b3", 3, 31)}).toRealmModel();
    ASSERT_NE(newer.id, older.id);
    // Saved twice: the cart already stored under the same id stays.
    ASSERT_TRUE(m_dataSource.save(newer).isSuccess());
    ASSERT_TRUE(m_dataSource.save(newer).isSuccess());

    const auto stored = m_dataSource.storedCarts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], newer);
    // The older bets' events and buttons are no longer listed, so the replaced cart left no bets
    // behind.
    EXPECT_EQ(m_dataSource.storedEventIds(), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(m_dataSource.storedButtonIds(), (std::vector<std::string>{"31_1"}));
}

TEST_F(CartDataSourceTest, ObserveBets_SignalsChangesAndOnceWithoutAStore) {
    int signals = 0;
    auto token = m_dataSource.observeBets([&] { ++signals; });
    m_environment.queue->runUntilIdle();
    // Taken as the baseline, so the test checks how many signals a change adds and not how many
    // come at the start.
    const int initial = signals;
    ASSERT_TRUE(m_dataSource.save(cartWith({dataBet("b1", 1, 11)}).toRealmModel()).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(signals, initial + 1);
    ASSERT_TRUE(m_dataSource.deleteCart().isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(signals, initial + 2);

    m_environment.containerAvailable = false;
    m_environment.reopen();
    int offline = 0;
    // Without a store there is nothing to watch, so no token comes back. The callback still runs
    // once, before observeBets returns, so a screen waiting for its first signal isn't left
    // hanging.
    EXPECT_FALSE(m_dataSource.observeBets([&] { ++offline; }));
    EXPECT_EQ(offline, 1);
    EXPECT_TRUE(m_dataSource.storedEventIds().empty());
    // With no store there is no cart to remove, and that counts as a success.
    EXPECT_TRUE(m_dataSource.deleteCart().isSuccess());
}

TEST_F(CartDataSourceTest, UpdateSnapshots_RewritesSharedRowsOnly) {
    ASSERT_TRUE(m_dataSource.save(cartWith({dataBet("b1", 1, 11, 1, 2.10)}).toRealmModel()).isSuccess());
    // Empty lists mean nothing to refresh and must succeed without touching the cart.
    EXPECT_TRUE(m_dataSource.updateSnapshots({}, {}, {}, {}, {}).isSuccess());
    // Market 11 and position 1 give the key of the stored button, so the bet's odds go from 2.10
    // to 1.95 without the cart being saved again.
    auto fresh = ButtonDataModel::make(11, "1", 1.95, 1, 0, 2, 0, "A");
    ASSERT_TRUE(m_dataSource.updateSnapshots({}, {}, {fresh}, {}, {}).isSuccess());
    auto stored = m_dataSource.storedCarts();
    EXPECT_DOUBLE_EQ(stored[0].betList[0].button->cote, 1.95);
}

}  // namespace
}  // namespace quorva::test
