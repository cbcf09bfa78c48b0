/*
 * Checks how RealmDB behaves when its store cannot be opened or written: no container, an
 * unreadable file, a full disk and a read-only file. Each test drives the static RealmDB through a
 * RealmTestEnvironment, which counts configuration requests and storage alerts. The configuration
 * is asked for only when a store has to be opened, so a changed setting takes effect after
 * reopen(). Reopening also makes later reads come from the file.
 */
#include "app/Data/Source/Store/FavoriteEventRealmModel.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace quorva::test {
namespace {

// Adds the slips in one transaction and tells whether it succeeded. Each slip keeps its generated
// id, so they are separate rows; 100 of them carry 800,000 bytes of image data.
bool writeBigSlips(int count) {
    return RealmDB::write([&](platform::WriteTransaction& realm) {
               for (int i = 0; i < count; ++i) {
                   BetSlipRealmModel slip;
                   slip.qrCodeImageData = platform::StoreBytes(8000, 1);
                   realm.add(slip);
               }
           })
        .isSuccess();
}

TEST(RealmDB, Realm_WithoutConfigurationHasNoStoreAndTriesAgain) {
    RealmTestEnvironment environment;
    environment.containerAvailable = false;
    EXPECT_FALSE(RealmDB::realm());
    bool ran = false;
    auto written = RealmDB::write([&](platform::WriteTransaction&) { ran = true; });
    EXPECT_TRUE(written.isFailure());
    EXPECT_FALSE(ran);
    // realm() and write() each asked once. A failed attempt is not remembered, which is what lets
    // the third request succeed later.
    EXPECT_EQ(environment.configurationRequests, 2);
    EXPECT_FALSE(std::filesystem::exists(environment.storeFile()));

    environment.containerAvailable = true;
    EXPECT_TRUE(RealmDB::realm());
    EXPECT_TRUE(std::filesystem::exists(environment.storeFile()));
    EXPECT_TRUE(RealmDB::realm());
    // Only the first of the two successful realm() calls needed a configuration; the second reused
    // the open store.
    EXPECT_EQ(environment.configurationRequests, 3);
}

TEST(RealmDB, Realm_UnreadableFileIsKeptAsideAndANewStoreStarted) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"not a store", [](const auto& file) { writeTextFile(file, std::string(4096, 'x')); }},
        {"newer schema",
         [](const auto& file) {
             // Builds a valid SQLite file whose version, 44, is one above the configured 43, so it
             // is the version and not the format that makes it unusable.
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE Other (a); PRAGMA user_version = 44;", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RealmTestEnvironment environment;
        // The damage has to be done before the first realm() call, which opens the file. Its size
        // is noted here to show later that the copy set aside is complete.
        c.damage(environment.storeFile());
        const auto damagedSize = std::filesystem::file_size(environment.storeFile());
        auto store = RealmDB::realm();
        ASSERT_TRUE(store);
        const auto copy = environment.directory / "db.realm.unreadable";
        ASSERT_TRUE(std::filesystem::exists(copy));
        EXPECT_EQ(std::filesystem::file_size(copy), damagedSize);
        EXPECT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) { realm.add(FavoriteEventRealmModel(1, 1, at(1))); })
                        .isSuccess());
        EXPECT_EQ(environment.storageFullAlerts, 0);
    }
}

TEST(RealmDB, Write_FullDiskIsReportedAlertedOnceAndKeepsStoredData) {
    // Captured by reference and read at each configuration request, so the test can change the
    // limit between two openings. It is declared before the environment so that it outlives it.
    std::optional<std::int64_t> pageLimit;
    RealmTestEnvironment environment([&](platform::ObjectStoreConfiguration& c) { c.maxPageCount = pageLimit; });
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) { realm.add(FavoriteEventRealmModel(1, 2, at(3))); })
                    .isSuccess());
    pageLimit = 1;  // the file cannot grow any more
    environment.reopen();

    auto failed = RealmDB::write([](platform::WriteTransaction& realm) {
        // This small record shares the transaction with the slips that overflow the file. It must
        // be gone afterwards too, which shows the write is all or nothing.
        realm.add(FavoriteEventRealmModel(2, 2, at(3)));
        for (int i = 0; i < 100; ++i) {
            BetSlipRealmModel slip;
            slip.qrCodeImageData = platform::StoreBytes(8000, 1);
            realm.add(slip);
        }
    });
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(failed.error().code, platform::ObjectStoreErrorCode::storageFull);
    EXPECT_EQ(environment.storageFullAlerts, 1);
    EXPECT_FALSE(writeBigSlips(100));
    // The second full-disk failure is still returned to the caller but raises no further alert.
    EXPECT_EQ(environment.storageFullAlerts, 1);

    environment.reopen();
    auto events = RealmDB::realm()->objects<FavoriteEventRealmModel>().value();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], FavoriteEventRealmModel(1, 2, at(3)));
    EXPECT_EQ(RealmDB::realm()->count<BetSlipRealmModel>().value(), 0u);
}

TEST(RealmDB, Write_ReadOnlyFileIsReportedWithoutAlertAndKeepsStoredData) {
    // The first opening must be writable to create the file and store a record; the flag is
    // switched only for the second one.
    bool readOnly = false;
    RealmTestEnvironment environment([&](platform::ObjectStoreConfiguration& c) { c.readOnly = readOnly; });
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) { realm.add(FavoriteEventRealmModel(1, 2, at(3))); })
                    .isSuccess());
    readOnly = true;
    environment.reopen();
    auto failed = RealmDB::write([](platform::WriteTransaction& realm) { realm.add(FavoriteEventRealmModel(2, 2, at(3))); });
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(failed.error().code, platform::ObjectStoreErrorCode::readOnly);
    EXPECT_EQ(environment.storageFullAlerts, 0);
    EXPECT_EQ(RealmDB::realm()->count<FavoriteEventRealmModel>().value(), 1u);
}

}  // namespace
}  // namespace quorva::test
