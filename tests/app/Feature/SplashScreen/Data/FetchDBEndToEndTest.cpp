// Download and installation of both databases from the local backend, through every answer
// it can give: first download, 304, a changed file, and each bad download.
#include "platform/logging/Logger.h"
#include "tests/Support/DatabaseTestStack.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quorva {
namespace {

using DatabaseStack = test::DatabaseTestStack;

// Drives the offer and results repositories against a local backend and judges each fetch by what
// it leaves: the tag in the store, the rows the installed file gives and the hits sent.
// DatabaseTestStack holds the state they share; control() changes what the backend answers next
// and fetch() returns the outcome of one download. This first test is a single chain in which each
// step starts from the tag and file the one before it left, so its order matters. The last test
// calls the remote data source directly.
TEST(FetchDBEndToEndTest, Offer_FirstDownloadThen304ThenChangedFileThenEachBadDownloadKeepsTheOldOne) {
    DatabaseStack s;
    auto repository = s.offerRepository();

    // First launch: no tag, the file is installed and answers.
    ASSERT_FALSE(s.offerTag().has_value());
    auto first = s.fetch(*repository);
    ASSERT_TRUE(first.isSuccess()) << description(first.error());
    EXPECT_TRUE(first.value().modified);
    ASSERT_TRUE(s.offerTag().has_value());
    const auto firstTag = *s.offerTag();
    const auto firstRows = s.offerFingerprint();
    ASSERT_TRUE(firstRows.isSuccess());
    // Rows must be there, or the later comparisons of fingerprints could hold between two empty
    // ones.
    EXPECT_FALSE(firstRows.value().empty());

    // Unchanged: 304, nothing installed.
    auto second = s.fetch(*repository);
    ASSERT_TRUE(second.isSuccess());
    EXPECT_FALSE(second.value().modified);
    EXPECT_EQ(s.offerTag(), firstTag);
    EXPECT_EQ(s.offerFingerprint().value(), firstRows.value());

    // The backend's data changes: a new file with a new tag.
    s.control("next");
    auto third = s.fetch(*repository);
    ASSERT_TRUE(third.isSuccess());
    EXPECT_TRUE(third.value().modified);
    ASSERT_TRUE(s.offerTag().has_value());
    EXPECT_NE(*s.offerTag(), firstTag);
    // The reference for the cases below: whatever fails must leave this tag and these rows.
    const auto goodTag = *s.offerTag();
    const auto goodRows = s.offerFingerprint().value();
    EXPECT_NE(goodRows, firstRows.value());

    struct Case {
        const char* answer;
        FetchDBDataError error;
        std::vector<TechnicalHit> hits;
    };
    // The answers fail at successive stages: a broken archive at unzipping, a sound archive with
    // an unusable database at indexing, and the slow one before the download ends. Only the
    // time-out expects a hit.
    const Case cases[] = {
        {"corrupt", FetchDBDataError::unzip, {}},
        {"not-sqlite", FetchDBDataError::createIndexes, {}},
        {"missing-column", FetchDBDataError::createIndexes, {}},
        {"truncated", FetchDBDataError::unzip, {}},
        {"slow", FetchDBDataError::network, {{"composant_krx_qsznt::offre::timeout", 1600}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        s.control("next");  // a file the app has not installed, so the answer is not a 304
        s.control(std::string("answer?answer=") + c.answer);
        // Only the slow answer gets the short time-out: the others may wait for a generation.
        auto slowAware = s.offerRepository(std::string(c.answer) == "slow");
        // The recorder keeps the hits of earlier cases, so only those after this position belong
        // to the case.
        const auto before = s.recorder->sentHits().size();
        auto result = s.fetch(*slowAware);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), c.error);
        // A tag saved for a refused file would bring a 304 the next time, and the app would stay
        // on the old rows.
        EXPECT_EQ(s.offerTag(), goodTag);
        EXPECT_EQ(s.offerFingerprint().value(), goodRows);
        const auto hits = s.recorder->sentHits();
        EXPECT_EQ(std::vector<TechnicalHit>(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end()), c.hits);
    }

    // The tag was never replaced by a failed file's, so the good file now comes whole.
    s.control("answer?answer=ok");
    auto recovered = s.fetch(*repository);
    ASSERT_TRUE(recovered.isSuccess());
    EXPECT_TRUE(recovered.value().modified);
    // Each case moved the backend's data on, so the tag and rows differ from the last good ones.
    EXPECT_NE(s.offerTag(), goodTag);
    EXPECT_NE(s.offerFingerprint().value(), goodRows);
}

TEST(FetchDBEndToEndTest, Results_InstalledWithCompetitionZeroThen304) {
    DatabaseStack s;
    auto repository = s.resultsRepository();
    auto first = s.fetch(*repository);
    ASSERT_TRUE(first.isSuccess()) << description(first.error());
    EXPECT_TRUE(first.value().modified);
    EXPECT_TRUE(s.store->string(FetchResultRemoteDataSource::kRequestTagKey).has_value());

    std::vector<std::string> rows;
    ASSERT_TRUE(SqliteDbManager::query(s.manager.resultDatabase(), SqliteDbManager::kResultsName,
                                       "SELECT comp, sport_ref FROM comp WHERE comp_id = 0", {},
                                       [&](const SqliteRow& row) {
                                           rows.push_back(row.text("comp") + "|" + std::to_string(row.integer("sport_ref")));
                                       })
                    .isSuccess());
    // The empty name and sport_ref 100, joined by the bar; a second row with id 0 would make the
    // lists differ.
    EXPECT_EQ(rows, std::vector<std::string>{"|100"});

    auto second = s.fetch(*repository);
    ASSERT_TRUE(second.isSuccess());
    EXPECT_FALSE(second.value().modified);
    EXPECT_TRUE(s.recorder->sentHits().empty());
}

TEST(FetchDBEndToEndTest, Download_FailuresReportedWithoutTouchingTheTagAndLoggedWithTheirCause) {
    DatabaseStack s;
    // The tag is set without any file installed, which is enough to show that a failed download
    // leaves it alone.
    s.store->setString(FetchOfferRemoteDataSource::kRequestTagKey, std::string("\"installed\""));
    std::ostringstream log;
    platform::Logger::shared().addSink(platform::LogSink::stream(log), platform::LogLevel::warning);
    // A shared_ptr calls its deleter even for a null pointer, so the sinks go on every way out, a
    // failed ASSERT included. Declared after the stream, it is destroyed first, and no sink is
    // left writing to a dead stream.
    const std::shared_ptr<void> removeSink(nullptr, [](void*) { platform::Logger::shared().removeAllSinks(); });
    struct Case {
        const char* name;
        std::string url;  // empty: the default
        bool inBackground;
        FetchDBDataError error;
        std::vector<TechnicalHit> hits;
        std::vector<std::string> logged;  // each in the log line the failure wrote
    };
    const Case cases[] = {
        {"answer in the background", "", true, FetchDBDataError::background, {}, {"while in background"}},
        {"unknown archive", s.backend.url() + "/service-sport-zentrova-bff/v1/files/nope.zip", false,
         FetchDBDataError::apiStatus, {}, {"statusCode(404)"}},
        {"nobody listening", "http://127.0.0.1:9/files/sznt_mobile_offre.sqlite.zip", false, FetchDBDataError::network,
         {{"composant_krx_qsznt::offre::erreur_technique", 1601}},
         {"Unable to download http://127.0.0.1:9/files/sznt_mobile_offre.sqlite.zip", "(-1004, Failed to connect"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An overridden URL stays set for the cases after it, so the case with the default URL has
        // to come first.
        if (!c.url.empty()) s.stack.setValue("sqlite_offerUrl", c.url);
        s.inBackground = c.inBackground;
        const auto before = s.recorder->sentHits().size();
        log.str({});
        auto result = s.fetch(*s.offerRepository());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(s.offerTag(), "\"installed\"");
        const auto hits = s.recorder->sentHits();
        EXPECT_EQ(std::vector<TechnicalHit>(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end()), c.hits);
        // Log lines may still be pending; flushing brings them into the stream before it is
        // searched.
        platform::Logger::shared().flush();
        for (const auto& part : c.logged) EXPECT_NE(log.str().find(part), std::string::npos) << part << " in " << log.str();
    }
}

TEST(FetchDBEndToEndTest, Download_WithoutSharedDefaultsSendsNothing) {
    DatabaseStack s;
    // The first lambda hands over no defaults. No queue is run before the check, so the completion
    // has to come within fetch() itself.
    auto remote = std::make_shared<FetchOfferRemoteDataSource>(
        s.tracking, s.stack.configuration, s.stack.provider(), [] { return nullptr; }, [] { return false; });
    std::optional<FetchDBDataResult> outcome;
    remote->fetch(std::make_shared<platform::SingleEntryZipStream>(s.container / "content", "sznt_mobile_offre.sqlite", 1),
                  [&](FetchDBDataResult result) { outcome = std::move(result); });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->error(), FetchDBDataError::userDefaults);
}

}  // namespace
}  // namespace quorva
