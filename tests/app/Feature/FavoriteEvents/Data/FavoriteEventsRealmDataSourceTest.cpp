/*
 * Exercises the data sources for favourite events and favourite market types against a test store.
 * The add and remove calls work inside a transaction opened by the caller, so several changes can
 * share one commit, while save opens its own. Reads come back as plain values that can be compared
 * directly, and count notifications are delivered when the environment's queue runs.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRealmDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class FavoriteEventsRealmDataSourceTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves this helper only, so the test is marked failed but its later lines
    // still run.
    void write(const std::function<void(platform::WriteTransaction&)>& body) { ASSERT_TRUE(RealmDB::write(body).isSuccess()); }

    RealmTestEnvironment m_environment;
    FavoriteEventsRealmDataSource m_dataSource;
};

TEST_F(FavoriteEventsRealmDataSourceTest, Add_TwiceKeepsOneWithTheLatestValues) {
    write([&](auto& realm) { m_dataSource.addFavoriteEvent(FavoriteEventRealmModel(5, 1, at(100)), realm); });
    // The same id 5 replaces the first record, so both the second value and the date must change.
    write([&](auto& realm) { m_dataSource.addFavoriteEvent(FavoriteEventRealmModel(5, 2, at(200)), realm); });
    EXPECT_EQ(m_dataSource.getFavoriteEvents(), (std::vector<FavoriteEventDataModel>{{5, 2, at(200)}}));
    EXPECT_EQ(m_dataSource.getFavoriteEvent(5), (FavoriteEventDataModel{5, 2, at(200)}));
    // An unknown id reads as an empty optional, not as an error.
    EXPECT_FALSE(m_dataSource.getFavoriteEvent(6));
}

TEST_F(FavoriteEventsRealmDataSourceTest, Save_MissingOrEpochDateReadsBackAsNone) {
    ASSERT_TRUE(m_dataSource.save({{1, 1, std::nullopt}, {2, 1, platform::Date{}}, {3, 1, at(1)}}).isSuccess());
    auto favorites = m_dataSource.getFavoriteEvents();
    ASSERT_EQ(favorites.size(), 3u);
    EXPECT_FALSE(favorites[0].eventValidityDate);
    EXPECT_FALSE(favorites[1].eventValidityDate);
    EXPECT_EQ(favorites[2].eventValidityDate, at(1));
    // The stored record holds the epoch where no date was given, and reading turns the epoch back
    // into none. A real date equal to the epoch therefore can't be told from a missing one.
    EXPECT_EQ(RealmDB::realm()->object<FavoriteEventRealmModel>(std::int64_t(1)).value()->eventValidityDate, platform::Date{});
}

TEST_F(FavoriteEventsRealmDataSourceTest, Remove_MissingIsNoErrorAndSetsRemoveTogether) {
    ASSERT_TRUE(m_dataSource.save({{1, 1, at(1)}, {2, 1, at(1)}, {3, 1, at(1)}}).isSuccess());
    // Id 42 was never saved; the write must still succeed and leave the three records alone.
    write([&](auto& realm) { m_dataSource.removeFavoriteEvent(42, realm); });
    // The unknown 99 does not stop 1 and 3 from being removed in the same write.
    write([&](auto& realm) { m_dataSource.removeFavoriteEvents({1, 3, 99}, realm); });
    EXPECT_EQ(m_dataSource.getFavoriteEvents(), (std::vector<FavoriteEventDataModel>{{2, 1, at(1)}}));
    write([&](auto& realm) { m_dataSource.removeAllFavoriteEvents(realm); });
    EXPECT_TRUE(m_dataSource.getFavoriteEvents().empty());
}

TEST_F(FavoriteEventsRealmDataSourceTest, ObserveCount_AtOnceThenAfterEachChange) {
    ASSERT_TRUE(m_dataSource.save({{1, 1, at(1)}}).isSuccess());
    std::vector<std::int64_t> counts;
    auto token = m_dataSource.observeFavoriteEventsCount([&](std::int64_t count) { counts.push_back(count); });
    ASSERT_TRUE(token);
    // Delivers the starting count of 1 before the next change is made.
    m_environment.queue->runUntilIdle();
    // Two records in one save count as one change, so the observer goes from 1 straight to 3.
    ASSERT_TRUE(m_dataSource.save({{2, 1, at(1)}, {3, 1, at(1)}}).isSuccess());
    m_environment.queue->runUntilIdle();
    // An empty save opens no write and notifies nothing.
    ASSERT_TRUE(m_dataSource.save({}).isSuccess());
    write([&](auto& realm) { m_dataSource.removeFavoriteEvent(2, realm); });
    m_environment.queue->runUntilIdle();
    // One entry for the start and one per committed change; a second 3 would mean that the empty
    // save had notified.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 3, 2}));
}

TEST_F(FavoriteEventsRealmDataSourceTest, WithoutStore_EmptyAndNoToken) {
    m_environment.containerAvailable = false;
    EXPECT_TRUE(m_dataSource.getFavoriteEvents().empty());
    EXPECT_FALSE(m_dataSource.getFavoriteEvent(1));
    EXPECT_FALSE(m_dataSource.observeFavoriteEventsCount([](std::int64_t) {}));
    EXPECT_TRUE(m_dataSource.save({}).isSuccess());
    // The two reads and the observer each ask for the configuration again, since none was
    // obtained. The empty save succeeds without asking, or this would be 4.
    EXPECT_EQ(m_environment.configurationRequests, 3);
}

TEST(FavoriteMarketTypeRealmDataSource, AddAndRemove_ById) {
    RealmTestEnvironment environment;
    FavoriteMarketTypeRealmDataSource dataSource;
    ASSERT_TRUE(RealmDB::write([&](auto& realm) {
        dataSource.addFavoriteMarketType(FavoriteMarketTypeRealmModel(3), realm);
        dataSource.addFavoriteMarketType(FavoriteMarketTypeRealmModel(1), realm);
        // Adding 3 again in the same transaction makes no second record. The list below is {3, 1},
        // in order of first addition and not sorted.
        dataSource.addFavoriteMarketType(FavoriteMarketTypeRealmModel(3), realm);
    }).isSuccess());
    EXPECT_EQ(dataSource.getFavoriteMarketTypeIds(), (std::vector<std::int64_t>{3, 1}));
    ASSERT_TRUE(RealmDB::write([&](auto& realm) {
        dataSource.removeFavoriteMarketType(3, realm);
        // Id 8 is not stored; removing it must not undo the removal of 3 in the same transaction.
        dataSource.removeFavoriteMarketType(8, realm);
    }).isSuccess());
    EXPECT_EQ(dataSource.getFavoriteMarketTypeIds(), (std::vector<std::int64_t>{1}));
}

}  // namespace
}  // namespace quorva::test
