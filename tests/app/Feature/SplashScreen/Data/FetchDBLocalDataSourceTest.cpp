// Installation of downloaded database archives: all or nothing, on real files.
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultLocalDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSource.h"

#include "tests/app/Feature/SplashScreen/DatabaseArchives.h"
#include "tests/platform/zip/ZipTestArchives.h"
#include "tests/Support/DatabaseLayouts.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::ArchiveEntry;
using test::TemporaryDirectory;
using test::versionedOfferDatabase;
using test::zipBytes;

// Builds small SQLite files in memory, zips them and has the local data sources install them in a
// temporary container. The outcome is judged by the version the manager's handle reads, the
// indexes in the installed file and the entries left in the container. Tests of refused files
// often install version 1 first: if it still answers afterwards, no swap took place. An
// installation starts either with the save() that takes the archive's bytes and returns the
// result, or with the one that takes a folder and a stream and needs the install queue and then
// the main queue to be run.
constexpr const char* kOfferEntry = "sznt_mobile_offre.sqlite";
constexpr const char* kResultsEntry = "sznt_mobile_res.sqlite";

class FetchDBLocalDataSourceTest : public ::testing::Test {
protected:
    // The path is worked out at each call, not here, so a test can clear m_hasContainer later and
    // the manager sees it.
    FetchDBLocalDataSourceTest()
        : m_manager([this]() -> std::optional<std::string> {
              if (!m_hasContainer) return std::nullopt;
              return m_container.path().string();
          }) {}

    // Every source built here shares the fixture's manager and queues, so an installation through
    // one replaces the database that offerVersion() reads.
    template <class DataSource>
    std::shared_ptr<DataSource> make() {
        return std::make_shared<DataSource>(
            m_manager, m_stack.configuration,
            [this]() -> std::optional<std::string> {
                if (!m_hasContainer) return std::nullopt;
                return m_container.path().string();
            },
            m_installQueue, m_mainQueue);
    }

    // The archive is passed to save() as bytes, so nothing is fetched from this URL. The file is
    // installed under a shorter name than its entry has: sznt_mobile_offre.sqlite becomes
    // mobile_offre.sqlite.
    FetchDBLocalRequest offerRequest() {
        return {platform::Url("http://127.0.0.1:9/files/sznt_mobile_offre.sqlite.zip"), "mobile_offre.sqlite",
                m_manager.offerDatabase()};
    }
    FetchDBLocalRequest resultsRequest() {
        return {platform::Url("http://127.0.0.1:9/files/sznt_mobile_res.sqlite.zip"), "mobile_res.sqlite",
                m_manager.resultDatabase()};
    }

    FetchDBSaveResult installOffer(const std::string& archive) { return make<FetchOfferLocalDataSource>()->save(offerRequest(), archive); }

    // The version the open offer handle reads, or nothing when the query fails.
    std::optional<std::int64_t> offerVersion() {
        std::optional<std::int64_t> version;
        const auto result = SqliteDbManager::query(m_manager.offerDatabase(), SqliteDbManager::kOfferName,
                                                   "SELECT v FROM version", {},
                                                   [&](const SqliteRow& row) { version = row.integer("v"); });
        // A query that fails after giving a row still counts as unreadable, so a version taken
        // from it is dropped.
        return result.isSuccess() ? version : std::nullopt;
    }

    std::vector<std::string> indexNames(const std::string& fileName) {
        std::vector<std::string> names;
        // A separate connection straight to the file in the container, apart from the manager's
        // handle.
        SqliteDatabase database((m_container / fileName).string());
        // SQLite's own automatic indexes have names starting with sqlite_ and are left out; the
        // order is fixed so that lists can be compared.
        database.run("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' ORDER BY name",
                     {}, [&](const SqliteRow& row) { names.push_back(row.text("name")); });
        return names;
    }

    // The messages of the errors logged since the crash reporter's last reset.
    static std::vector<std::string> recordedMessages() {
        std::vector<std::string> messages;
        for (const auto& error : platform::CrashReporter::shared().recordedErrors()) {
            const auto found = error.userInfo.find("NSLocalizedDescription");
            if (found != error.userInfo.end()) messages.push_back(std::get<std::string>(found->second));
        }
        return messages;
    }

    std::vector<std::string> containerEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_container.path())) names.push_back(entry.path().filename());
        // A directory is listed in no set order, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared ahead of the manager and the queues, so the folder outlives them and is destroyed
    // last.
    TemporaryDirectory m_container;
    bool m_hasContainer = true;
    test::InMemoryConfiguration m_stack;
    SqliteDbManager m_manager;
    // Nothing on these queues runs until a test drives them, which lets a test look at the state
    // between the installation and its completion.
    std::shared_ptr<platform::ManualQueue> m_installQueue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_mainQueue = std::make_shared<platform::ManualQueue>();
};

TEST_F(FetchDBLocalDataSourceTest, Save_ReplacesTheOpenDatabaseWithTheIndexedFile) {
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    EXPECT_EQ(offerVersion(), 1);  // the handle is open on the first file now

    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(2)}})).isSuccess());
    // The handle was open on the first file; had it not been moved to the new one, it would still
    // read 1.
    EXPECT_EQ(offerVersion(), 2);
    EXPECT_EQ(indexNames("mobile_offre.sqlite"),
              (std::vector<std::string>{"comp_sport_ref_idx", "event_idx", "market_event_pos_idx", "market_event_type_idx",
                                        "market_idx", "mdj_fin_ts_idx", "offer_1n2_comp_ref_fin_ts_idx",
                                        "offer_1n2_fin_ts_idx"}));
    // Nothing of the installation is left beside the database: no archive, folder or journal.
    EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
}

TEST_F(FetchDBLocalDataSourceTest, Save_BadArchiveLeavesTheDatabaseInUseAndReportsWhy) {
    // Long enough to have the pages overwritten below: bytes 8192 to 20479 in pages of 4096, past
    // the header in page 1.
    std::string damaged = versionedOfferDatabase(2, 5000);
    // Pages 3 to 5 overwritten: the header is intact, the b-trees are not.
    for (std::size_t i = 2 * 4096; i < 5 * 4096 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(0xA5);
    const std::string goodArchive = zipBytes({{kOfferEntry, versionedOfferDatabase(2)}});

    struct Case {
        const char* name;
        std::string archive;
        FetchDBDataError error;
    };
    // The first seven fail as archives, by their bytes, their entry count or their entry name. The
    // last three unpack well and are refused when the indexes are created, which is where an
    // unusable database comes to light.
    const std::vector<Case> cases = {
        {"no archive at all", "This is not a zip archive.", FetchDBDataError::unzip},
        {"empty answer", "", FetchDBDataError::unzip},
        {"truncated archive", goodArchive.substr(0, goodArchive.size() / 2), FetchDBDataError::unzip},
        {"a second entry", zipBytes({{kOfferEntry, versionedOfferDatabase(2)}, {"extra.txt", "x"}}),
         FetchDBDataError::unzip},
        {"the entry in a folder", zipBytes({{std::string("sub/") + kOfferEntry, versionedOfferDatabase(2)}}),
         FetchDBDataError::unzip},
        {"another entry name", zipBytes({{"other.sqlite", versionedOfferDatabase(2)}}), FetchDBDataError::unzip},
        {"an entry escaping the folder", zipBytes({{std::string("../") + kOfferEntry, versionedOfferDatabase(2)}}),
         FetchDBDataError::unzip},
        {"text in place of the database", zipBytes({{kOfferEntry, "This is no database.\n"}}),
         FetchDBDataError::createIndexes},
        {"damaged database pages", zipBytes({{kOfferEntry, damaged}}), FetchDBDataError::createIndexes},
        {"a database without the indexed tables", zipBytes({{kOfferEntry, test::sqliteBytes("CREATE TABLE x (a);")}}),
         FetchDBDataError::createIndexes},
    };

    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    ASSERT_EQ(offerVersion(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = installOffer(c.archive);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(offerVersion(), 1);
        EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
    }
    // The entry with ../ in its name would have landed one level above the container.
    EXPECT_FALSE(fs::exists(m_container.path().parent_path() / kOfferEntry));
}

TEST_F(FetchDBLocalDataSourceTest, Save_FileLackingWhatTheAppReadsIsRefusedBeforeTheSwap) {
    // Sound files, each short of one thing that a query of the app reads.
    const auto offerWithout = [](const std::string& table, const std::string& column) {
        // Works on a copy of the schema and takes out the whole table, or with a column given only
        // that column. The version table says 2, so a file installed by mistake would show in
        // offerVersion().
        auto schema = FetchOfferLocalDataSource::schema();
        for (auto it = schema.begin(); it != schema.end(); ++it) {
            if (it->first != table) continue;
            if (column.empty()) {
                schema.erase(it);
            } else {
                std::erase(it->second, column);
            }
            // The loop must end here: after the table is erased the iterator may no longer be
            // valid.
            break;
        }
        return zipBytes({{kOfferEntry, test::sqliteBytes("CREATE TABLE version (v INTEGER); INSERT INTO version VALUES (2);",
                                                         schema)}});
    };
    const struct {
        const char* name;
        std::string archive;
    } cases[] = {
        {"no buttons table", offerWithout("buttons", "")},
        {"no odds column", offerWithout("buttons", "cote")},
        {"no info table", offerWithout("info", "")},
        {"no market status column", offerWithout("market", "status_ref")},
    };
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = installOffer(c.archive);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), FetchDBDataError::createIndexes);
        EXPECT_EQ(offerVersion(), 1);
        EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
    }
}

TEST_F(FetchDBLocalDataSourceTest, Save_ArchivePastTheSizeLimitIsRefusedBeforeExtracting) {
    FetchDBLimits limits;
    // 65536 bytes, measured against the unpacked database. The first installation goes through
    // installOffer() and keeps the default limits.
    limits.maxDatabaseBytes = 64 * 1024;
    const auto dataSource = std::make_shared<FetchOfferLocalDataSource>(
        m_manager, m_stack.configuration, [this]() -> std::optional<std::string> { return m_container.path().string(); },
        m_installQueue, m_mainQueue, limits);
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    const auto result = dataSource->save(offerRequest(), zipBytes({{kOfferEntry, versionedOfferDatabase(2, 20000)}}));
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), FetchDBDataError::unzip);
    EXPECT_EQ(offerVersion(), 1);
    EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
}

TEST_F(FetchDBLocalDataSourceTest, Save_ArchiveFailingWhileItArrivesLeavesTheDatabaseInUseAndNoFile) {
    const std::string database = versionedOfferDatabase(2, 300000);
    const std::string good = zipBytes({{kOfferEntry, database}});
    // Sizes only after the data, as a streaming server writes them: the limit stops inflating.
    platform::test::RawEntry undeclared = platform::test::deflatedEntry(kOfferEntry, database);
    undeclared.descriptor = true;
    // Damage late in the data, after a good part of the file has gone to the disk.
    std::string damaged = good;
    // Overwrites 64 bytes from three quarters of the way in; the data before them still inflates
    // and has been written by then.
    for (std::size_t i = damaged.size() * 3 / 4; i < damaged.size() * 3 / 4 + 64; ++i) damaged[i] = '\x5A';

    struct Case {
        const char* name;
        std::string archive;
        std::uint64_t maxDatabaseBytes;
        // True when write() itself reports the failure, false when only save() finds out at the
        // end.
        bool refusedWhileArriving;
    };
    // A stream cut in half holds no wrong byte, so no write() refuses it and only save() notices
    // the missing end. The limit of 1 << 30 bytes stays out of the way, except in the third case,
    // where 262144 bytes are passed while inflating.
    const std::vector<Case> cases = {
        {"the stream stops halfway", good.substr(0, good.size() / 2), 1ull << 30, false},
        {"a second entry arrives later", zipBytes({{kOfferEntry, database}, {"extra.txt", "x"}}), 1ull << 30, true},
        {"past the size limit while inflating", platform::test::rawZip({undeclared}), 256 * 1024, true},
        {"damaged after part of the file was written", damaged, 1ull << 30, true},
    };
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FetchDBLimits limits;
        limits.maxDatabaseBytes = c.maxDatabaseBytes;
        const auto dataSource = std::make_shared<FetchOfferLocalDataSource>(
            m_manager, m_stack.configuration,
            [this]() -> std::optional<std::string> { return m_container.path().string(); }, m_installQueue, m_mainQueue,
            limits);
        // The order is fixed: the folder first, then a stream that writes into it, then save()
        // with both.
        auto folder = dataSource->makeInstallFolder();
        ASSERT_NE(folder, nullptr);
        auto archive = dataSource->makeArchiveStream(*folder);
        ASSERT_NE(archive, nullptr);
        bool refused = false;
        // Feeds the archive in pieces of 16384 bytes and stops at the first refusal; substr()
        // shortens the last piece to what is left.
        for (std::size_t at = 0; at < c.archive.size() && !refused; at += 16384) {
            refused = archive->write(std::string_view(c.archive).substr(at, 16384)).has_value();
        }
        EXPECT_EQ(refused, c.refusedWhileArriving);
        if (refused) {
            // Nothing of the entry stays on the disk while the download winds down.
            const auto content = folder->path() / "content";
            // Either is fine: the folder for the entry is not there, or it is empty after the
            // refusal.
            EXPECT_TRUE(!fs::exists(content) || fs::is_empty(content));
        }

        std::optional<FetchDBSaveResult> outcome;
        // Both are moved in, so the test keeps no hold on the folder when it checks that nothing
        // is left behind.
        dataSource->save(std::move(folder), std::move(archive), [&](FetchDBSaveResult result) { outcome = result; });
        // The installation runs on the first queue and puts its completion on the second, so they
        // are drained in this order.
        m_installQueue->runUntilIdle();
        m_mainQueue->runUntilIdle();
        ASSERT_TRUE(outcome.has_value());
        ASSERT_TRUE(outcome->isFailure());
        EXPECT_EQ(outcome->error(), FetchDBDataError::unzip);
        EXPECT_EQ(offerVersion(), 1);
        EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
    }
}

TEST_F(FetchDBLocalDataSourceTest, Save_FilesLaidOutAsPublishedInstallAndMyBetsReadTheirResults) {
    const auto& offer = test::publishedOfferLayout();
    const auto& results = test::publishedResultsLayout();
    // Event 90 has the score 2-1 and two outcomes in market 12; bonus 7 has two rows, with status
    // 1 and 0. The checks below read these back through the app's own queries.
    const std::string resultRows =
        "INSERT INTO res_offer_1n2 VALUES (90, '2-1');"
        "INSERT INTO res_outcome VALUES (1, 90, 12, 'A', 1, 1), (2, 90, 12, 'B', 2, 0);"
        "INSERT INTO res_offer_bonus VALUES (7, 1), (7, 0);";
    // SQLite matches table and column names without regard to case, so the check before installing
    // has to accept upper-case names too. The last case does without two tables, comp and
    // res_combi_bonus, and must still install.
    const struct {
        const char* name;
        bool isOffer;
        std::string sql;
    } cases[] = {
        {"offer", true, offer.createSql()},
        {"offer, names in upper case", true, offer.uppercased().createSql()},
        {"results", false, results.createSql() + resultRows},
        {"results, names in upper case", false, results.uppercased().createSql() + resultRows},
        {"results without the tables only indexed or written",
         false, results.createSql("comp") + "DROP TABLE res_combi_bonus;" + resultRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reporter is shared by the whole process, so messages of earlier cases would
        // otherwise turn up in this one's failure text.
        platform::CrashReporter::shared().reset();
        const auto archive = zipBytes({{c.isOffer ? kOfferEntry : kResultsEntry, test::sqliteBytes(c.sql)}});
        const auto installed = c.isOffer ? installOffer(archive)
                                         : make<FetchResultLocalDataSource>()->save(resultsRequest(), archive);
        ASSERT_TRUE(installed.isSuccess()) << ::testing::PrintToString(recordedMessages());
        if (c.isOffer) {
            EXPECT_EQ(indexNames("mobile_offre.sqlite").size(), 8u) << "the three the sport pages read through included";
            // An offer file holds no results, so the queries below are for the results cases.
            continue;
        }
        MyBetsResultSqliteDataSource myBets(m_manager);
        const auto outcomes = myBets.getOutcomeResults({12});
        ASSERT_TRUE(outcomes.isSuccess());
        // The two outcome rows give one entry, and its score comes from the row of event 90 in
        // another table.
        ASSERT_EQ(outcomes.value().size(), 1u);
        EXPECT_EQ(outcomes.value().begin()->second.score, "2-1");
        const auto boosts = myBets.getBoostedOddsResults({7});
        ASSERT_TRUE(boosts.isSuccess());
        ASSERT_EQ(boosts.value().count(7), 1u);
        // Rows of status 1 and 0 for the same bonus come back as a single lost result.
        EXPECT_EQ(boosts.value().at(7).result, OutcomeResult::lost);
    }
}

TEST_F(FetchDBLocalDataSourceTest, Save_FileWithoutWhatAQueryReadsIsRefusedNamingIt) {
    const struct {
        bool isOffer;
        const char* table;
        // Empty when the whole table is left out; the message then ends in the table's name alone,
        // as in "no res_outcome" against "no res_offer_1n2.score".
        const char* column;
        const char* error;
    } cases[] = {
        {false, "res_offer_1n2", "score", "Could not open result database, error: no res_offer_1n2.score"},
        {false, "res_offer_bonus", "status", "Could not open result database, error: no res_offer_bonus.status"},
        {false, "res_outcome", "", "Could not open result database, error: no res_outcome"},
        {false, "res_foot_pari", "result", "Could not open result database, error: no res_foot_pari.result"},
        {true, "buttons", "cote", "Could not open offer database, error: no buttons.cote"},
        {true, "boost_grid", "", "Could not open offer database, error: no boost_grid"},
        {true, "market", "authorizationExclusion", "Could not open offer database, error: no market.authorizationExclusion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Needed for the exact comparison below, which allows one message and no leftovers.
        platform::CrashReporter::shared().reset();
        const auto& layout = c.isOffer ? test::publishedOfferLayout() : test::publishedResultsLayout();
        const auto archive =
            zipBytes({{c.isOffer ? kOfferEntry : kResultsEntry, test::sqliteBytes(layout.createSql(c.table, c.column))}});
        const auto installed = c.isOffer ? installOffer(archive)
                                         : make<FetchResultLocalDataSource>()->save(resultsRequest(), archive);
        ASSERT_TRUE(installed.isFailure());
        EXPECT_EQ(installed.error(), FetchDBDataError::createIndexes);
        EXPECT_EQ(recordedMessages(), std::vector<std::string>{c.error});
        // No database was installed beforehand, so a refused file must leave the container empty,
        // not just unchanged.
        EXPECT_TRUE(containerEntries().empty()) << "nothing installed";
    }
}

TEST_F(FetchDBLocalDataSourceTest, Save_OfferWhoseButtonIndexCannotBeBuiltIsInstalledWithItsOtherIndexes) {
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(3, 10, false)}})).isSuccess());
    EXPECT_EQ(offerVersion(), 3);
    // Seven of the eight usual indexes: market_idx is missing. Failing to build this index does
    // not refuse the file, whereas lacking a table or column that the app reads does.
    EXPECT_EQ(indexNames("mobile_offre.sqlite"),
              (std::vector<std::string>{"comp_sport_ref_idx", "event_idx", "market_event_pos_idx", "market_event_type_idx",
                                        "mdj_fin_ts_idx", "offer_1n2_comp_ref_fin_ts_idx", "offer_1n2_fin_ts_idx"}));
}

TEST_F(FetchDBLocalDataSourceTest, Save_ResultsGetTheCompetitionZeroRowOnce) {
    const std::string schema =
        "CREATE TABLE comp (comp_id INTEGER PRIMARY KEY, comp TEXT, comp_order INTEGER, sport_ref INTEGER);"
        "CREATE TABLE res_market (market_id INTEGER);"
        "CREATE TABLE res_combi_bonus (marketbonus_id INTEGER);"
        "CREATE TABLE res_offer_bonus (marketbonus_id INTEGER);"
        "CREATE TABLE res_offer_1n2 (event_id INTEGER);"
        "CREATE TABLE res_outcome (event_id INTEGER, market_id INTEGER);"
        "INSERT INTO comp VALUES (7, 'Ligue 1', 1, 1);";
    struct Case {
        const char* name;
        std::string extraRows;
        // The name, order and sport of row 0 joined by bars: |0|100 is an empty name, order 0 and
        // sport 100.
        std::string expectedRowZero;
    };
    const Case cases[] = {
        {"added to a file without it", "", "|0|100"},
        {"kept when the file has it", "INSERT INTO comp VALUES (0, 'Divers', 4, 1);", "Divers|4|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto archive =
            zipBytes({{kResultsEntry, test::sqliteBytes(schema + c.extraRows, FetchResultLocalDataSource::schema())}});
        ASSERT_TRUE(make<FetchResultLocalDataSource>()->save(resultsRequest(), archive).isSuccess());
        std::vector<std::string> rows;
        ASSERT_TRUE(SqliteDbManager::query(m_manager.resultDatabase(), SqliteDbManager::kResultsName,
                                           "SELECT comp, comp_order, sport_ref FROM comp WHERE comp_id = 0", {},
                                           [&](const SqliteRow& row) {
                                               rows.push_back(row.text("comp") + "|" +
                                                              std::to_string(row.integer("comp_order")) + "|" +
                                                              std::to_string(row.integer("sport_ref")));
                                           })
                        .isSuccess());
        // comp_id is the primary key, so row 0 is there once at most; the second case shows that a
        // row already in the file is kept as it was.
        EXPECT_EQ(rows, std::vector<std::string>{c.expectedRowZero});
        EXPECT_EQ(indexNames("mobile_res.sqlite").size(), 7u);
    }
}

TEST_F(FetchDBLocalDataSourceTest, Save_WalFileIsInstalledWithoutSideFiles) {
    // In WAL mode fresh changes sit in a log beside the database. Only the database file is to
    // remain in the container, so indexes left in that log would be lost with it.
    const auto wal = test::sqliteBytes(
        "PRAGMA journal_mode=WAL; CREATE TABLE version (v INTEGER); INSERT INTO version VALUES (4);"
        "CREATE TABLE market (market_id INTEGER, event_id INTEGER);",
        FetchOfferLocalDataSource::schema());
    ASSERT_EQ(wal[18], 2);  // the file says WAL
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, wal}})).isSuccess());
    EXPECT_EQ(offerVersion(), 4);
    EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
    // The installed file holds its indexes itself, no log: it says rollback journal.
    const std::string installed = test::readTextFile(m_container / "mobile_offre.sqlite");
    // Bytes 18 and 19 are read next, so the file has to be at least 20 bytes long.
    ASSERT_GT(installed.size(), 19u);
    EXPECT_EQ(installed[18], 1);
    EXPECT_EQ(installed[19], 1);
    EXPECT_EQ(indexNames("mobile_offre.sqlite").size(), FetchOfferLocalDataSource::statements().size());
}

TEST_F(FetchDBLocalDataSourceTest, Save_RemovesWhatAnInterruptedInstallationLeft) {
    // Named as an installation names its folder, with an ending of its own, as if an earlier run
    // had stopped halfway.
    const auto stale = m_container / (FetchDBInstallFolder::prefix("mobile_offre.sqlite") + "a1B2c3");
    test::writeTextFile(stale / "archive.zip", "half an archive");
    // The new installation clears the old folder away, although it did not create it.
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    EXPECT_EQ(containerEntries(), std::vector<std::string>{"mobile_offre.sqlite"});
}

TEST_F(FetchDBLocalDataSourceTest, Save_WithoutContainerFailsBeforeWritingAnything) {
    // From here the path lambdas return nothing; containerEntries() reads the folder directly and
    // can still show that nothing was written.
    m_hasContainer = false;
    const auto result = installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}}));
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), FetchDBDataError::zipPath);
    EXPECT_TRUE(containerEntries().empty());
}

TEST_F(FetchDBLocalDataSourceTest, Save_RunsOnTheInstallQueueAndCompletesOnTheMainQueue) {
    ASSERT_TRUE(installOffer(zipBytes({{kOfferEntry, versionedOfferDatabase(1)}})).isSuccess());
    const auto dataSource = make<FetchOfferLocalDataSource>();
    std::optional<FetchDBSaveResult> outcome;
    auto folder = dataSource->makeInstallFolder();
    ASSERT_NE(folder, nullptr);
    auto archive = dataSource->makeArchiveStream(*folder);
    ASSERT_NE(archive, nullptr);
    archive->write(zipBytes({{kOfferEntry, versionedOfferDatabase(2)}}));
    dataSource->save(folder, archive, [&](FetchDBSaveResult result) { outcome = result; });

    // Nothing may be waiting here before the installation has run, so the old version still
    // answers.
    m_mainQueue->runUntilIdle();
    EXPECT_EQ(offerVersion(), 1);
    // The count returned shows that the whole installation is one task.
    EXPECT_EQ(m_installQueue->runUntilIdle(), 1u);
    EXPECT_EQ(offerVersion(), 2);
    // The new file already answers while the caller has not yet been told: the completion waits
    // for the main queue.
    EXPECT_FALSE(outcome.has_value());
    m_mainQueue->runUntilIdle();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->isSuccess());
}

}  // namespace
}  // namespace quorva
