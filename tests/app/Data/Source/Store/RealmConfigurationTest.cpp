/*
 * Checks how the store is configured, migrated and compacted on opening. The first tests call the
 * configuration functions directly; the others put a real file in a temporary container and let
 * RealmDB::realm() open it. The file has to be prepared before that call, since migration and
 * compaction happen while it opens. File contents and sizes are then compared with what was there
 * before.
 */
#include "app/Data/Source/Store/OddsBettingValidatedBetRealmModel.h"
#include "app/Data/Source/Store/Offer1N2RealmModel.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace quorva::test {
namespace {

// Runs statements on the file through SQLite directly, bypassing RealmDB, so a test can build an
// older schema by hand. sqlite3_open creates the file if it is absent. The error text is allocated
// by SQLite and must go back through sqlite3_free, which accepts null.
void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

TEST(RealmConfiguration, ShouldCompactOnLaunch_OnlyLargeMostlyFreeFiles) {
    struct Case {
        const char* name;
        std::uint64_t total;
        std::uint64_t used;
        bool expected;
    };
    // Both limits are strict. 52,428,800 is 50 * 1024 * 1024 and is not yet large; at 52,428,802
    // bytes, 26,214,401 used is exactly half and does not count as mostly free.
    const Case cases[] = {
        {"50 MiB exactly, empty", 52'428'800, 0, false},
        {"one byte more, under half used", 52'428'801, 26'214'400, true},
        {"exactly half used", 52'428'802, 26'214'401, false},
        {"large and mostly used", 100'000'000, 90'000'000, false},
        {"small and empty", 1'000'000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RealmConfiguration::shouldCompactOnLaunch(c.total, c.used), c.expected);
    }
}

TEST(RealmConfiguration, Configuration_InTheContainerAtVersion43) {
    EXPECT_FALSE(RealmConfiguration::configuration(std::nullopt));
    auto configuration = RealmConfiguration::configuration(std::string("/tmp/container"));
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->fileURL, std::filesystem::path("/tmp/container/db.realm"));
    EXPECT_EQ(configuration->schemaVersion, 43u);
    EXPECT_FALSE(configuration->readOnly);
    // Adding or removing a stored class changes this count, so the test has to be updated with the
    // class list.
    EXPECT_EQ(configuration->objectClasses.size(), 26u);
}

TEST(RealmConfiguration, Migration_FromVersion42SetsStatIdToUndefined) {
    RealmTestEnvironment environment;
    runSql(environment.storeFile(),
           "CREATE TABLE Offer1N2RealmModel (eventId INTEGER NOT NULL UNIQUE, match TEXT, statId INTEGER);"
           "INSERT INTO Offer1N2RealmModel VALUES (5, 'A - B', 0), (6, 'C - D', 0);"
           "CREATE TABLE OddsBettingValidatedBetRealmModel (id TEXT NOT NULL UNIQUE, eventId INTEGER);"
           "INSERT INTO OddsBettingValidatedBetRealmModel VALUES ('bet', 5);"
           "PRAGMA user_version = 42;");
    auto store = RealmDB::realm();
    ASSERT_TRUE(store);
    auto events = store->objects<Offer1N2RealmModel>().value();
    ASSERT_EQ(events.size(), 2u);
    // The stored 0 has become -1, the undefined value, while the match text of the same rows is
    // kept.
    EXPECT_EQ(events[0].statId, -1);
    EXPECT_EQ(events[1].statId, -1);
    EXPECT_EQ(events[1].match, "C - D");
    auto bet = store->object<OddsBettingValidatedBetRealmModel>(std::string("bet")).value();
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->eventId, 5);
    // This column did not exist in the old table, nor did odds; both come back with their
    // undefined values.
    EXPECT_EQ(bet->statId, -1);
    EXPECT_EQ(bet->odds, -1.0);

    // A file already at 43 is not touched.
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        realm.add(Offer1N2RealmModel(7, at(1), at(2), 1, 1, "E - F", 1234));
    }).isSuccess());
    // Forces a second opening of the same file, now at 43. Running the migration again would turn
    // 1234 into -1.
    environment.reopen();
    EXPECT_EQ(RealmDB::realm()->object<Offer1N2RealmModel>(std::int64_t(7)).value()->statId, 1234);
}

// The parameter is the number of slips deleted and whether the next opening should compact the
// file.
class RealmCompactionTest : public ::testing::TestWithParam<std::pair<int, bool>> {};

// 26 slips of 2 MiB make a file above 50 MiB; deleting some leaves it mostly free or not.
TEST_P(RealmCompactionTest, Open_CompactsLargeMostlyFreeFile) {
    const auto [slipsDeleted, compacted] = GetParam();
    RealmTestEnvironment environment;
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        for (int i = 0; i < 26; ++i) {
            BetSlipRealmModel slip;
            slip.id = "S" + std::to_string(i);
            slip.qrCodeImageData = platform::StoreBytes(2 * 1024 * 1024, static_cast<std::uint8_t>(i));
            realm.add(slip);
        }
    }).isSuccess());
    // The init-capture makes an ordinary copy, because C++17 does not let a lambda capture a
    // structured binding directly.
    ASSERT_TRUE(RealmDB::write([&, slipsDeleted = slipsDeleted](platform::WriteTransaction& realm) {
        for (int i = 0; i < slipsDeleted; ++i) realm.remove<BetSlipRealmModel>(std::string("S" + std::to_string(i)));
    }).isSuccess());
    environment.reopen();  // closes the file, whose journal goes into it
    // Measured while the store is closed and before realm() opens it, as compaction takes place
    // during that opening.
    const auto before = std::filesystem::file_size(environment.storeFile());
    auto store = RealmDB::realm();
    ASSERT_TRUE(store);
    const auto after = std::filesystem::file_size(environment.storeFile());
    EXPECT_GT(before, RealmConfiguration::compactionThresholdBytes);
    // With 20 slips deleted, about 12 of 52 MiB are in use, so the file must shrink below half.
    // With 5 deleted, about 42 MiB are in use and it must not.
    EXPECT_EQ(after < before / 2, compacted) << before << " -> " << after;
    EXPECT_EQ(store->count<BetSlipRealmModel>().value(), static_cast<std::size_t>(26 - slipsDeleted));
}

INSTANTIATE_TEST_SUITE_P(Cases, RealmCompactionTest,
                         ::testing::Values(std::make_pair(20, true), std::make_pair(5, false)));

}  // namespace
}  // namespace quorva::test
