/*
 * Runs the object store against a real database file in a temporary directory, from plain records
 * through write transactions and back. Most tests open a store with the fixture's configuration,
 * write in a lambda, then check results either on the same connection or after closing and
 * reopening the file. Change notifications go to a ManualQueue, so they arrive when a test calls
 * runUntilIdle(). Migration and schema tests shape the file directly with sqlite3 before the store
 * opens it, and the crash test uses a forked process that is killed during a write.
 */
#include "platform/concurrency/ManualQueue.h"
#include "platform/objectstore/MigrationContext.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/WriteTransaction.h"
#include "tests/platform/objectstore/ObjectStoreTestModels.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform::test {
namespace {

namespace fs = std::filesystem;

// The odds of 1.5 differ from the record's declared default of -1.0, so a value that was not
// stored would show up in a comparison.
TestSnapshot snapshot(std::int64_t id, std::string label = "event") { return TestSnapshot{id, std::move(label), 1.5}; }

// Leaves stake at its declared default of 10, which the query and observer tests count on.
TestBet bet(std::string id, std::optional<TestSnapshot> s = std::nullopt) {
    TestBet b;
    b.id = std::move(id);
    b.snapshot = std::move(s);
    return b;
}

TestSlip slip(std::string id, std::vector<TestBet> bets = {}) {
    TestSlip s;
    s.id = std::move(id);
    s.bets = std::move(bets);
    return s;
}

class ObjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_queue = std::make_shared<ManualQueue>();
    }

    // Names TestSlip alone; the tests also count and query TestBet and TestSnapshot, which are
    // reached through its list and link. The path is the same on each call, so a second open() in
    // a test sees the same file.
    ObjectStoreConfiguration configuration(std::uint64_t version = 1) const {
        ObjectStoreConfiguration c;
        c.fileURL = m_directory / "db.realm";
        c.schemaVersion = version;
        c.objectClasses = {&TestSlip::objectClass()};
        c.notificationQueue = m_queue;
        return c;
    }

    // Uses EXPECT because ASSERT macros need a function returning void. After a failed open the
    // caller gets null, and most tests dereference the result at once.
    std::shared_ptr<ObjectStore> open(ObjectStoreConfiguration c) {
        auto opened = ObjectStore::open(std::move(c));
        EXPECT_TRUE(opened.isSuccess()) << (opened.isFailure() ? opened.error().message : "");
        return opened.isSuccess() ? opened.value() : nullptr;
    }
    std::shared_ptr<ObjectStore> open() { return open(configuration()); }

    // Must be declared before m_directory, whose initializer reads its path. Members are destroyed
    // in reverse order, so the directory object also outlives the queue.
    quorva::test::TemporaryDirectory m_temporary;
    fs::path m_directory = m_temporary.path();
    std::shared_ptr<ManualQueue> m_queue;
};

TEST_F(ObjectStoreTest, RoundTrip_KeepsEveryPropertyKindAndListOrder) {
    auto store = open();
    TestSlip s = slip("S1", {bet("B2", snapshot(7)), bet("B1")});
    s.bets[0].stake = 25;
    s.bets[0].boosted = true;
    // The comma and the quotes inside one tag check that list encoding does not split or alter an
    // element.
    s.tags = {"a", "b, \"c\""};
    // Needs full 64-bit integer precision: about 1.7e18 nanoseconds is far above 2^53 (about
    // 9.0e15), so a detour through a double would change the last digits.
    s.created = Date{} + std::chrono::nanoseconds(1'700'000'000'123'456'789LL);
    // Present but default-valued: an optional holding Date{} or an empty string must come back as
    // set, not as absent. The S2 slip below checks the opposite case, where nothing was set.
    s.resulted = Date{};
    s.remoteId = "";
    s.image = StoreBytes{0, 1, 255};
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(s); }).isSuccess());

    // Closes the first store before reopening, so the comparison reads what reached the file.
    store.reset();
    store = open();
    auto read = store->object<TestSlip>(std::string("S1"));
    ASSERT_TRUE(read.isSuccess());
    ASSERT_TRUE(read.value().has_value());
    EXPECT_EQ(*read.value(), s);
    EXPECT_EQ(store->object<TestSlip>(std::string("missing")).value(), std::nullopt);

    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("S2")); }).isSuccess());
    auto empty = store->object<TestSlip>(std::string("S2")).value();
    EXPECT_FALSE(empty->resulted.has_value());
    EXPECT_FALSE(empty->remoteId.has_value());
    EXPECT_FALSE(empty->image.has_value());
}

TEST_F(ObjectStoreTest, Add_UpdatesByPrimaryKeyAndCascadesToLinkedObjects) {
    auto store = open();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        // B1 and snapshot 5 are written again by the second add, and the last write wins. Two
        // slips with three bet entries therefore leave two bets and one snapshot, and S1 sees the
        // label "new" although only S2 was rewritten.
        t.add(slip("S1", {bet("B1", snapshot(5, "old"))}));
        t.add(slip("S2", {bet("B2", snapshot(5, "new")), bet("B1", snapshot(5, "new"))}));
    }).isSuccess());

    EXPECT_EQ(store->count<TestSnapshot>().value(), 1u);
    EXPECT_EQ(store->count<TestBet>().value(), 2u);
    auto s1 = store->object<TestSlip>(std::string("S1")).value();
    ASSERT_EQ(s1->bets.size(), 1u);
    EXPECT_EQ(s1->bets[0].snapshot->label, "new");

    // Rewriting a list replaces it; the old element stays stored until deleted.
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("S2", {bet("B2")})); }).isSuccess());
    auto s2 = store->object<TestSlip>(std::string("S2")).value();
    ASSERT_EQ(s2->bets.size(), 1u);
    // B2 was added again without a snapshot, and that clears its link; an absent optional
    // overwrites the stored value instead of being ignored.
    EXPECT_FALSE(s2->bets[0].snapshot.has_value());
    EXPECT_EQ(store->count<TestBet>().value(), 2u);
}

TEST_F(ObjectStoreTest, Remove_DropsTheObjectFromListsAndLinks) {
    auto store = open();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        t.add(slip("S1", {bet("B1", snapshot(1)), bet("B2", snapshot(1)), bet("B3")}));
    }).isSuccess());
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        EXPECT_TRUE(t.remove<TestBet>(std::string("B2")));
        // Removing an unknown key returns false without failing the transaction, so the removals
        // around it still commit.
        EXPECT_FALSE(t.remove<TestBet>(std::string("nope")));
        EXPECT_TRUE(t.remove<TestSnapshot>(std::int64_t(1)));
    }).isSuccess());
    auto s1 = store->object<TestSlip>(std::string("S1")).value();
    // B2 leaves no gap in the list: B1 and B3 move together in their old order. B1 survives the
    // removal of its snapshot and merely loses the link.
    ASSERT_EQ(s1->bets.size(), 2u);
    EXPECT_EQ(s1->bets[0].id, "B1");
    EXPECT_FALSE(s1->bets[0].snapshot.has_value());
    EXPECT_EQ(s1->bets[1].id, "B3");
}

// Reads run in a read transaction of their own; it must neither clash with an open write nor
// outlive a failed read.
TEST_F(ObjectStoreTest, Read_InsideAWriteOrAfterAFailureLeavesWritesWorking) {
    auto store = open();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        t.add(slip("S1", {bet("B1", snapshot(1))}));
        auto seen = store->objects<TestSlip>();
        // A failing ASSERT leaves only the lambda, not the test; the write then goes on as if the
        // body had finished.
        ASSERT_TRUE(seen.isSuccess()) << seen.error().message;
        ASSERT_EQ(seen.value().size(), 1u);
        EXPECT_EQ(seen.value()[0].bets[0].snapshot->snapshotId, 1);
    }).isSuccess());

    // Sorting by a property the class does not have fails the read. The write that follows proves
    // that this read left no transaction open.
    auto failed = store->objects<TestSlip>(Query{std::nullopt, {SortDescriptor{"missing", true}}});
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(failed.error().code, ObjectStoreErrorCode::invalidQuery);

    auto written = store->write([&](WriteTransaction& t) { t.add(slip("S2")); });
    EXPECT_TRUE(written.isSuccess()) << (written.isFailure() ? written.error().message : "");
    EXPECT_EQ(store->count<TestSlip>().value(), 2u);
}

TEST_F(ObjectStoreTest, Query_FiltersByValuesAndBacklinkCountsAndSorts) {
    auto store = open();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        // Backlink counts set up here: B1 is in one slip, B2 in two, B3 and B4 in none. Snapshots
        // 1 to 3 each belong to one bet, and snapshot 4 to none.
        t.add(slip("S1", {bet("B1", snapshot(1)), bet("B2", snapshot(2))}));
        t.add(slip("S2", {bet("B2", snapshot(2))}));
        t.add(bet("B3", snapshot(3)));
        t.add(snapshot(4));
        TestBet big = bet("B4");
        big.stake = 50;
        t.add(big);
    }).isSuccess());

    // Matches B3 and B4, the bets added on their own.
    auto orphans = store->objects<TestBet>(Query::where(Predicate::noBacklinks("slips"))).value();
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].id, "B3");
    auto shared = store->objects<TestBet>(
        Query::where(Predicate::backlinkCount("slips", Predicate::Operator::greaterOrEqual, 2))).value();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].id, "B2");
    EXPECT_EQ(store->count<TestSnapshot>(Query::where(Predicate::noBacklinks("bets"))).value(), 1u);

    // The false asks for descending order: B4 with stake 50 comes before the others, which have
    // 10.
    auto byStake = store->objects<TestBet>(Query::all().sorted("stake", false)).value();
    EXPECT_EQ(byStake.front().id, "B4");
    // Both conditions must hold. B1 and B3 are named by id and both kept the default stake of 10,
    // so two bets match.
    auto some = store->objects<TestBet>(Query::where(Predicate::in("id", {std::string("B1"), std::string("B3")}) &&
                                                     Predicate::equal("stake", std::int64_t(10)))).value();
    EXPECT_EQ(some.size(), 2u);

    auto unknown = store->objects<TestBet>(Query::where(Predicate::equal("nothing", std::int64_t(1))));
    ASSERT_TRUE(unknown.isFailure());
    EXPECT_EQ(unknown.error().code, ObjectStoreErrorCode::invalidQuery);

    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        // Returns how many objects it removed, here B3 and B4; B1 and B2 remain for the count
        // below.
        EXPECT_EQ(t.removeAll<TestBet>(Query::where(Predicate::noBacklinks("slips"))), 2u);
    }).isSuccess());
    EXPECT_EQ(store->count<TestBet>().value(), 2u);
}

TEST_F(ObjectStoreTest, Write_FullDiskFailsWholeTransactionAndKeepsEarlierData) {
    auto c = configuration();
    // A small page limit stands in for a full disk. The body below adds 1000 images of 4000 bytes,
    // 4,000,000 bytes in total, while 20 pages hold at most 1,310,720 bytes even at SQLite's
    // largest page size of 65,536.
    c.maxPageCount = 20;
    auto store = open(c);
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("kept", {bet("B0")})); }).isSuccess());

    auto result = store->write([&](WriteTransaction& t) {
        for (int i = 0; i < 1000; ++i) {
            TestSlip big = slip("S" + std::to_string(i));
            big.image = StoreBytes(4000, 7);
            t.add(big);
        }
    });
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, ObjectStoreErrorCode::storageFull);
    EXPECT_TRUE(result.error().isStorageFull());

    // Slips added before the limit was hit must be gone too, leaving just "kept".
    EXPECT_EQ(store->count<TestSlip>().value(), 1u);
    store.reset();
    // Reopens without the page limit, to check that the file itself is still usable and the
    // earlier slip kept its bet.
    store = open();
    auto kept = store->objects<TestSlip>().value();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].bets.size(), 1u);
}

TEST_F(ObjectStoreTest, Write_ReadOnlyFileReportsErrorAndKeepsData) {
    {
        auto store = open();
        ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("kept")); }).isSuccess());
    }
    // The writable store is closed by the end of the scope above, so the read-only one is the
    // single connection to the file.
    auto c = configuration();
    c.readOnly = true;
    auto store = open(c);
    auto result = store->write([&](WriteTransaction& t) { t.add(slip("new")); });
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, ObjectStoreErrorCode::readOnly);
    // Callers can tell a full disk from other write failures by this flag, so a read-only file
    // must not set it.
    EXPECT_FALSE(result.error().isStorageFull());
    EXPECT_EQ(store->count<TestSlip>().value(), 1u);
}

TEST_F(ObjectStoreTest, Write_ExceptionFromBodyRollsBack) {
    auto store = open();
    // An exception from the body passes through write() to the caller unchanged instead of
    // becoming an error result.
    EXPECT_THROW(store->write([&](WriteTransaction& t) {
        t.add(slip("S1"));
        throw std::runtime_error("caller bug");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->count<TestSlip>().value(), 0u);
    // Would fail if the aborted transaction were still open on the connection.
    EXPECT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("S2")); }).isSuccess());
}

// Texts that come from the offer database are bytes, not checked UTF-8.
TEST_F(ObjectStoreTest, Write_TextsThatAreNotUtf8AreKeptAsTheyAre) {
    auto store = open();
    // Not valid UTF-8: 0xe9 starts a three-byte sequence but a plain letter follows, 0x80 is a
    // lone continuation byte, and 0xff does not occur in UTF-8 at all.
    const std::string latin1 = "Cr\xe9teil \x80\xff";
    TestSlip plain = slip("plain");
    plain.remoteId = latin1;
    auto stored = store->write([&](WriteTransaction& t) { t.add(plain); });
    ASSERT_TRUE(stored.isSuccess());
    EXPECT_EQ(store->objects<TestSlip>().value().at(0).remoteId, latin1);

    TestSlip listed = slip("listed");
    // A list takes another path than a single text, so it gets its own check, with an empty
    // element and one that is just the lead byte of a cut-off sequence.
    listed.tags = {"ok", latin1, "", "\xc3"};
    // The assignment sits inside the macro so that a throw from encoding the list is reported as a
    // failure here.
    EXPECT_NO_THROW(stored = store->write([&](WriteTransaction& t) { t.add(listed); }));
    ASSERT_TRUE(stored.isSuccess());
    store.reset();
    store = open();
    const auto reread = store->object<TestSlip>(StoreValue(std::string("listed"))).value();
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->tags, listed.tags);
    EXPECT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("after")); }).isSuccess());
    EXPECT_EQ(store->count<TestSlip>().value(), 3u);
}

TEST_F(ObjectStoreTest, Open_CreatesTheFilesReadableByTheOwnerOnly) {
    // With this mask, a file created with mode 0666 would end up as 0644, so 0600 can only come
    // from the store restricting access itself. The mask belongs to the whole process and is
    // therefore put back right after the open.
    const mode_t previous = ::umask(022);
    auto store = open();
    ::umask(previous);
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("S1")); }).isSuccess());
    // The write-ahead log holds committed records as well, so it needs the same protection as the
    // main file.
    for (const char* name : {"db.realm", "db.realm-wal"}) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(::stat((m_directory / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
}

TEST_F(ObjectStoreTest, Observe_DeliversInitialThenChangesByIndexOnTheQueue) {
    auto store = open();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(std::vector{slip("A"), slip("B"), slip("C")}); }).isSuccess());
    std::vector<CollectionChange<TestSlip>> changes;
    auto token = store->observe<TestSlip>(Query::all(), [&](const CollectionChange<TestSlip>& c) { changes.push_back(c); });
    // Nothing is delivered from within observe(); even the initial results wait for the queue to
    // run.
    EXPECT_TRUE(changes.empty());
    m_queue->runUntilIdle();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, CollectionChange<TestSlip>::Kind::initial);
    EXPECT_EQ(changes[0].results.size(), 3u);

    // Results go from [A, B, C] to [B, C, D]. The deletion index refers to the old list (A at 0);
    // insertions and modifications refer to the new one (D at 2, C at 1, although C was at 2
    // before).
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        t.remove<TestSlip>(std::string("A"));
        t.add(slip("C", {bet("B1")}));
        t.add(slip("D"));
    }).isSuccess());
    // A write that leaves the results as they were is not delivered.
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("B")); }).isSuccess());
    m_queue->runUntilIdle();
    // Two commits but one more delivery, since adding B again with equal values changed nothing.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].kind, CollectionChange<TestSlip>::Kind::update);
    EXPECT_EQ(changes[1].deletions, std::vector<std::size_t>{0});
    EXPECT_EQ(changes[1].insertions, std::vector<std::size_t>{2});
    EXPECT_EQ(changes[1].modifications, std::vector<std::size_t>{1});

    // A change of a linked object is a modification of its owner.
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        TestBet b = bet("B1");
        b.stake = 99;
        t.add(b);
    }).isSuccess());
    m_queue->runUntilIdle();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].modifications, std::vector<std::size_t>{1});

    // Invalidating drops what is already queued.
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("E")); }).isSuccess());
    token->invalidate();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("F")); }).isSuccess());
    m_queue->runUntilIdle();
    EXPECT_EQ(changes.size(), 3u);
}

// An observer's results serve the reads of its query until the file changes; every kind of
// change must reach the next read.
TEST_F(ObjectStoreTest, Observe_ReadsOfTheObservedQuerySeeEveryLaterChange) {
    auto store = open();
    auto other = open();  // a second connection on the same file
    ASSERT_NE(other, nullptr);
    // Renders each slip as its id, plus a colon and the stake of its first bet if it has one, as
    // in "A:10". A change to a linked bet thus shows up in the comparison.
    auto ids = [](const Result<std::vector<TestSlip>, ObjectStoreError>& read) {
        std::vector<std::string> found;
        for (const auto& s : read.value()) found.push_back(s.id + (s.bets.empty() ? "" : ":" + std::to_string(s.bets[0].stake)));
        return found;
    };
    using Ids = std::vector<std::string>;
    auto token = store->observe<TestSlip>(Query::all(), [](const CollectionChange<TestSlip>&) {});
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("A", {bet("B1")})); }).isSuccess());
    EXPECT_EQ(ids(store->objects<TestSlip>()), (Ids{"A:10"}));
    // A query other than the observed one must be evaluated by itself and not be answered with the
    // observer's results.
    EXPECT_EQ(ids(store->objects<TestSlip>(Query::where(Predicate::equal("id", std::string("Z"))))), Ids{});

    // Another connection's commit, which this store's observer never hears of.
    ASSERT_TRUE(other->write([&](WriteTransaction& t) { t.add(slip("B")); }).isSuccess());
    EXPECT_EQ(ids(store->objects<TestSlip>()), (Ids{"A:10", "B"}));

    // Inside a write, reads see what the write did so far; after it, what it committed.
    ASSERT_TRUE(store->write([&](WriteTransaction& t) {
        TestBet b = bet("B1");
        b.stake = 5;
        t.add(b);
        // The changed stake is visible through the store before the commit, so results loaded
        // before this write must not be served here.
        EXPECT_EQ(ids(store->objects<TestSlip>()), (Ids{"A:5", "B"}));
        EXPECT_EQ(t.objects<TestSlip>().size(), 2u);
    }).isSuccess());
    EXPECT_EQ(ids(store->objects<TestSlip>()), (Ids{"A:5", "B"}));

    // Without the observer, reads load on their own.
    token.reset();
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.remove<TestSlip>(std::string("B")); }).isSuccess());
    EXPECT_EQ(ids(store->objects<TestSlip>()), (Ids{"A:5"}));
}

TEST_F(ObjectStoreTest, Observe_FailedWriteNotifiesNothing) {
    auto c = configuration();
    c.maxPageCount = 20;
    auto store = open(c);
    int deliveries = 0;
    auto token = store->observe<TestSlip>(Query::all(), [&](const CollectionChange<TestSlip>&) { ++deliveries; });
    // Delivers the initial results first, which is the one delivery counted at the end; the failed
    // write must add none.
    m_queue->runUntilIdle();
    auto result = store->write([&](WriteTransaction& t) {
        for (int i = 0; i < 200; ++i) {
            TestSlip big = slip("S" + std::to_string(i));
            big.image = StoreBytes(4000, 1);
            t.add(big);
        }
    });
    ASSERT_TRUE(result.isFailure());
    m_queue->runUntilIdle();
    EXPECT_EQ(deliveries, 1);
}

TEST_F(ObjectStoreTest, Open_MigratesOlderFileInOneTransaction) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((m_directory / "db.realm").c_str(), &db), SQLITE_OK);
        // Builds a version 3 file by hand: one table without the odds column, and no tables for
        // slips or bets. Opening it has to add the missing parts as well as run the migration
        // block.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE TestSnapshot (snapshotId INTEGER NOT NULL UNIQUE, label TEXT);"
                               "INSERT INTO TestSnapshot VALUES (1, 'one'), (2, 'two');"
                               "PRAGMA user_version = 3;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    auto c = configuration(4);
    std::optional<std::uint64_t> seenVersion;
    // Runs because the configured version 4 is above the stored 3. It receives the old version and
    // can already set odds, a property the old table did not have.
    c.migrationBlock = [&](MigrationContext& migration, std::uint64_t oldVersion) {
        seenVersion = oldVersion;
        migration.enumerateObjects("TestSnapshot", [](MigrationObject& o) {
            if (o.get("label") == StoreValue(std::string("two"))) o.set("odds", 2.5);
        });
        // A class name without stored objects must be passed over without calling the block;
        // FAIL() would report a call.
        migration.enumerateObjects("Unknown", [](MigrationObject&) { FAIL(); });
    };
    auto store = open(c);
    ASSERT_TRUE(store);
    EXPECT_EQ(seenVersion, 3u);
    auto snapshots = store->objects<TestSnapshot>().value();
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].odds, -1.0);  // added column takes the declared default
    EXPECT_EQ(snapshots[1].odds, 2.5);
    store.reset();

    // A failing migration leaves the file at its old version.
    auto failing = configuration(5);
    // Setting a property the class lacks makes the migration fail, and with it the open.
    failing.migrationBlock = [](MigrationContext& migration, std::uint64_t) {
        migration.enumerateObjects("TestSnapshot", [](MigrationObject& o) { o.set("noSuchProperty", std::int64_t(1)); });
    };
    auto failed = ObjectStore::open(failing);
    ASSERT_TRUE(failed.isFailure());
    // Opening at version 4 works only if the file was not raised to 5, because a file newer than
    // the configuration is refused.
    EXPECT_EQ(open(configuration(4))->objects<TestSnapshot>().value().size(), 2u);
}

TEST_F(ObjectStoreTest, Open_RefusesNewerOrChangedSchemaAndForeignFiles) {
    { open(configuration(5)); }
    // The store opened above was a temporary, so the file is closed and marked as version 5 by
    // now.
    auto newer = ObjectStore::open(configuration(4));
    ASSERT_TRUE(newer.isFailure());
    EXPECT_EQ(newer.error().code, ObjectStoreErrorCode::schemaMismatch);

    {
        sqlite3* db = nullptr;
        sqlite3_open((m_directory / "db.realm").c_str(), &db);
        // The version stays at 5 while a table disappears, so the mismatch has to be found by
        // comparing the schema itself, not the number.
        sqlite3_exec(db, "DROP TABLE TestBet", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto changed = ObjectStore::open(configuration(5));
    ASSERT_TRUE(changed.isFailure());
    EXPECT_EQ(changed.error().code, ObjectStoreErrorCode::schemaMismatch);

    // The side files belong to the old database and must go with it, so that they are not paired
    // with the new file. fs::remove simply returns false for a file that is not there.
    fs::remove(m_directory / "db.realm");
    fs::remove(m_directory / "db.realm-wal");
    fs::remove(m_directory / "db.realm-shm");
    {
        FILE* f = std::fopen((m_directory / "db.realm").c_str(), "wb");
        // A SQLite file starts with a fixed header string; 8192 times the letter x has none, so
        // the file is refused as corrupt and not treated as empty.
        std::string junk(8192, 'x');
        std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    auto foreign = ObjectStore::open(configuration(5));
    ASSERT_TRUE(foreign.isFailure());
    EXPECT_EQ(foreign.error().code, ObjectStoreErrorCode::corruptFile);
}

TEST_F(ObjectStoreTest, Open_CompactsWhenTheTestSaysSo) {
    {
        auto store = open();
        ASSERT_TRUE(store->write([&](WriteTransaction& t) {
            // 40 images of 50,000 bytes make 2,000,000 bytes, the lower bound for the file size
            // checked below.
            for (int i = 0; i < 40; ++i) {
                TestSlip s = slip("S" + std::to_string(i));
                s.image = StoreBytes(50'000, 3);
                t.add(s);
            }
        }).isSuccess());
        // Removing 35 of the 40 leaves about 250,000 bytes in use, but the freed pages stay in the
        // file until it is compacted.
        ASSERT_TRUE(store->write([&](WriteTransaction& t) {
            for (int i = 0; i < 35; ++i) t.remove<TestSlip>(std::string("S" + std::to_string(i)));
        }).isSuccess());
    }
    std::uint64_t total = 0;
    std::uint64_t used = 0;
    auto c = configuration();
    // Receives the file size and the bytes in use. Returning false declines, so the file keeps its
    // size and can be compared with the reported total.
    c.shouldCompactOnLaunch = [&](std::uint64_t t, std::uint64_t u) {
        total = t;
        used = u;
        return false;
    };
    open(c).reset();
    EXPECT_GT(total, 2'000'000u);
    // Roughly 250,000 times 4 is 1,000,000, well below a total above 2,000,000.
    EXPECT_LT(used * 4, total);
    EXPECT_EQ(fs::file_size(m_directory / "db.realm"), total);

    // Agreeing shrinks the file during open, while the five remaining slips must survive.
    c.shouldCompactOnLaunch = [](std::uint64_t, std::uint64_t) { return true; };
    auto store = open(c);
    EXPECT_LT(fs::file_size(m_directory / "db.realm"), total / 2);
    EXPECT_EQ(store->count<TestSlip>().value(), 5u);
}

TEST_F(ObjectStoreTest, Threads_ReadersSeeWholeCommitsAsPlainRecords) {
    auto store = open();
    // Written by the reader thread and read here only after join(), so it needs no lock.
    std::vector<TestSlip> snapshot;
    std::thread writer([&] {
        for (int i = 0; i < 50; ++i) {
            const std::string id = "S" + std::to_string(i);
            // A slip and its two bets are committed together. A failed ASSERT in a thread ends
            // just that thread's function, so the joins below still happen.
            ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip(id, {bet(id + "a"), bet(id + "b")})); }).isSuccess());
        }
    });
    std::thread reader([&] {
        for (int i = 0; i < 50; ++i) {
            auto read = store->objects<TestSlip>().value();
            // A slip with fewer than two bets would mean the reader saw part of a commit.
            for (const auto& s : read) EXPECT_EQ(s.bets.size(), 2u);
            snapshot = std::move(read);
        }
    });
    writer.join();
    reader.join();
    // The records a thread took stay valid and unchanged whatever happens next.
    const auto kept = snapshot;
    ASSERT_TRUE(store->write([&](WriteTransaction& t) { t.removeAll<TestSlip>(); }).isSuccess());
    EXPECT_EQ(snapshot, kept);
    EXPECT_EQ(store->count<TestSlip>().value(), 0u);
}

// A child process writes a large transaction and is killed in the middle of it; the store
// holds what was committed before and nothing of the interrupted write.
TEST_F(ObjectStoreTest, CrashSafety_KilledWriterLeavesAllOrNothing) {
    {
        // Closed at the end of this scope, before fork(), because a SQLite connection must not be
        // carried into a child process.
        auto store = open();
        ASSERT_TRUE(store->write([&](WriteTransaction& t) {
            for (int i = 0; i < 100; ++i) t.add(slip("before" + std::to_string(i), {bet("b" + std::to_string(i))}));
        }).isSuccess());
    }
    // Lets the child say that it is in the middle of its write, so the kill does not depend on
    // timing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto opened = ObjectStore::open(configuration());
        // _exit skips destructors and exit handlers, so the child does not run the fixture's
        // cleanup on files the parent still needs. The codes 2 and 3 mark failures that happen
        // before the kill.
        if (opened.isFailure()) _exit(2);
        opened.value()->write([&](WriteTransaction& t) {
            // Has no end condition, so the body does not return and the commit is not reached; the
            // process can only leave by the kill or a failed pipe write.
            for (long i = 0;; ++i) {
                t.add(slip("during" + std::to_string(i), {bet("d" + std::to_string(i), snapshot(i))}));
                // By now 5001 slips with their bets and snapshots have been added in the open
                // transaction. The child keeps adding while the parent reacts.
                if (i == 5000) {
                    const char byte = 'r';
                    if (::write(ready[1], &byte, 1) != 1) _exit(3);
                }
            }
        });
        _exit(0);
    }
    // With the parent's copy of the write end closed, read() returns 0 instead of blocking if the
    // child dies before sending its byte.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so its file locks are released before the store is opened
    // again.
    waitpid(child, &status, 0);
    close(ready[0]);
    // Confirms the signal ended the child; a regular exit would mean that the write was not
    // interrupted as intended.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = open();
    EXPECT_EQ(store->count<TestSlip>().value(), 100u);
    EXPECT_EQ(store->count<TestBet>().value(), 100u);
    // The first 100 slips had bets without snapshots, so a single snapshot would reveal data from
    // the killed write.
    EXPECT_EQ(store->count<TestSnapshot>().value(), 0u);
    // Recovery must also leave the file writable, which brings the count from 100 to 101.
    EXPECT_TRUE(store->write([&](WriteTransaction& t) { t.add(slip("after")); }).isSuccess());
    EXPECT_EQ(store->count<TestSlip>().value(), 101u);
}

}  // namespace
}  // namespace platform::test
