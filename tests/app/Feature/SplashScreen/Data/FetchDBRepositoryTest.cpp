// The download-then-install chain and when the entity tag is kept.
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"

#include "tests/app/Feature/SplashScreen/DatabaseArchives.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// Extracts into folders of a temporary container; records what each save found extracted.
class FakeLocal final : public FetchDBLocalDataSourceProtocol {
public:
    std::shared_ptr<FetchDBInstallFolder> makeInstallFolder() const override {
        // A null folder stands for a missing container. The repository has to stop there, before
        // it asks the remote source for anything.
        return hasContainer ? FetchDBInstallFolder::make(container.path(), "db.sqlite") : nullptr;
    }
    std::shared_ptr<platform::SingleEntryZipStream> makeArchiveStream(const FetchDBInstallFolder& folder) const override {
        // The archive is extracted inside the install folder, so removing that folder removes the
        // extracted file too.
        return std::make_shared<platform::SingleEntryZipStream>(folder.path() / "content", "db.sqlite", 1 << 20);
    }
    void save(std::shared_ptr<FetchDBInstallFolder>, std::shared_ptr<platform::SingleEntryZipStream> archive,
              FetchDBSaveCompletion completion) override {
        // The stream is finished here, once the remote fake has written to it, so the file read
        // back is what the download really delivered. Each save adds one entry, the extracted text
        // or an error message, and an empty list therefore proves that no install was tried.
        const auto extracted = archive->finish();
        saved.push_back(extracted.isSuccess() ? test::readTextFile(extracted.value()) : extracted.error().message);
        completion(next);
    }

    test::TemporaryDirectory container;
    bool hasContainer = true;
    // The answer of every save, whatever the extraction gave, so a case can fail the install of an
    // intact archive.
    FetchDBSaveResult next = platform::ok();
    std::vector<std::string> saved;
};

// A download of an archive holding "zip bytes", written to the archive stream when the file
// changed.
class FakeRemote final : public FetchDBRemoteDataSourceProtocol {
public:
    void fetch(std::shared_ptr<platform::SingleEntryZipStream> archive, FetchDBCompletion completion) override {
        // Keeps a share of the stream beyond the fetch. The folder must be gone at the end of a
        // case even though the stream object is still alive here.
        archives.push_back(archive);
        // An unmodified or failed answer writes nothing, so the stream stays without an archive in
        // those cases.
        if (next.isSuccess() && next.value().modified) archive->write(test::zipBytes({{"db.sqlite", "zip bytes"}}));
        completion(next);
    }
    void storeEntityTag(const std::string& etag) override { storedTags.push_back(etag); }

    FetchDBDataResult next = platform::err(FetchDBDataError::network);
    std::vector<std::string> storedTags;
    std::vector<std::shared_ptr<platform::SingleEntryZipStream>> archives;
};

FetchDBDataModel download(bool modified, std::optional<std::string> etag) { return {modified, std::move(etag)}; }

TEST(FetchDBRepositoryTest, FetchDatabase_TagIsKeptOnlyForAnInstalledFile) {
    struct Case {
        const char* name;
        FetchDBDataResult download;
        FetchDBSaveResult install;
        // Empty means that the fetch must succeed.
        std::optional<FetchDBDataError> error;
        std::vector<std::string> saved;
        std::vector<std::string> storedTags;
    };
    // The tag is stored after an install or an unmodified answer. With a failed install, "zip
    // bytes" was extracted but the tag "b" is not stored; storing it would mark a file as held
    // that was never installed. With an unmodified answer nothing is saved, yet "a" is stored. In
    // the last case the install is set to succeed, so the error can only come from the download.
    const std::vector<Case> cases = {
        {"new file installed", platform::ok(download(true, "\"b\"")), platform::ok(), std::nullopt, {"zip bytes"}, {"\"b\""}},
        {"new file not installed", platform::ok(download(true, "\"b\"")), platform::err(FetchDBDataError::unzip),
         FetchDBDataError::unzip, {"zip bytes"}, {}},
        {"new file without tag", platform::ok(download(true, std::nullopt)), platform::ok(), std::nullopt, {"zip bytes"}, {}},
        {"not modified", platform::ok(download(false, "\"a\"")), platform::ok(), std::nullopt, {}, {"\"a\""}},
        {"download failed", platform::err(FetchDBDataError::apiStatus), platform::ok(), FetchDBDataError::apiStatus, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto remote = std::make_shared<FakeRemote>();
        auto local = std::make_shared<FakeLocal>();
        remote->next = c.download;
        local->next = c.install;
        auto repository = std::make_shared<FetchDBRepository>(remote, local);

        // Stays empty until the completion runs, which separates a callback that never came from
        // one that reported a failure. Both fakes answer within the call, so no waiting is needed.
        std::optional<FetchDBDataResult> outcome;
        repository->fetchDatabase([&](FetchDBDataResult result) { outcome = std::move(result); });
        ASSERT_TRUE(outcome.has_value());
        if (c.error) {
            ASSERT_TRUE(outcome->isFailure());
            EXPECT_EQ(outcome->error(), *c.error);
        } else {
            ASSERT_TRUE(outcome->isSuccess());
            // Reading the value of the case's download is allowed here, because each case without
            // an expected error has a successful download.
            EXPECT_EQ(outcome->value().modified, c.download.value().modified);
        }
        EXPECT_EQ(local->saved, c.saved);
        EXPECT_EQ(remote->storedTags, c.storedTags);
        // Whatever the outcome, the download's folder is gone.
        EXPECT_TRUE(std::filesystem::is_empty(local->container.path()));
    }
}

TEST(FetchDBRepositoryTest, FetchDatabase_WithoutContainerDownloadsNothing) {
    auto remote = std::make_shared<FakeRemote>();
    auto local = std::make_shared<FakeLocal>();
    local->hasContainer = false;
    std::optional<FetchDBDataResult> outcome;
    // The repository is a temporary that the test does not keep, so the outcome is checked right
    // after the call.
    std::make_shared<FetchDBRepository>(remote, local)->fetchDatabase([&](FetchDBDataResult r) { outcome = std::move(r); });
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->isFailure());
    EXPECT_EQ(outcome->error(), FetchDBDataError::zipPath);
    // The error alone would not show when the fetch stopped; the empty list shows that the remote
    // source was never reached.
    EXPECT_TRUE(remote->archives.empty());
}

}  // namespace
}  // namespace quorva
