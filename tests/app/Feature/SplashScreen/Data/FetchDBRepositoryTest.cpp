// The download-then-install chain and when the entity tag is kept.
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// Installs into folders of a temporary container; records the archive path of each save.
class FakeLocal final : public FetchDBLocalDataSourceProtocol {
public:
    std::shared_ptr<FetchDBInstallFolder> makeInstallFolder() const override {
        return hasContainer ? FetchDBInstallFolder::make(container.path(), "db.sqlite") : nullptr;
    }
    void save(std::shared_ptr<FetchDBInstallFolder> folder, FetchDBSaveCompletion completion) override {
        saved.push_back(test::readTextFile(folder->archivePath()));
        completion(next);
    }

    test::TemporaryDirectory container;
    bool hasContainer = true;
    FetchDBSaveResult next = platform::ok();
    std::vector<std::string> saved;
};

// A download that writes "zip bytes" where it is asked to, when the file changed.
class FakeRemote final : public FetchDBRemoteDataSourceProtocol {
public:
    void fetch(const std::filesystem::path& archivePath, FetchDBCompletion completion) override {
        paths.push_back(archivePath);
        if (next.isSuccess() && next.value().modified) test::writeTextFile(archivePath, "zip bytes");
        completion(next);
    }
    void storeEntityTag(const std::string& etag) override { storedTags.push_back(etag); }

    FetchDBDataResult next = platform::err(FetchDBDataError::network);
    std::vector<std::string> storedTags;
    std::vector<std::filesystem::path> paths;
};

FetchDBDataModel download(bool modified, std::optional<std::string> etag) {
    return {std::nullopt, modified, std::move(etag)};
}

TEST(FetchDBRepositoryTest, FetchDatabase_TagIsKeptOnlyForAnInstalledFile) {
    struct Case {
        const char* name;
        FetchDBDataResult download;
        FetchDBSaveResult install;
        std::optional<FetchDBDataError> error;
        std::vector<std::string> saved;
        std::vector<std::string> storedTags;
    };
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

        std::optional<FetchDBDataResult> outcome;
        repository->fetchDatabase([&](FetchDBDataResult result) { outcome = std::move(result); });
        ASSERT_TRUE(outcome.has_value());
        if (c.error) {
            ASSERT_TRUE(outcome->isFailure());
            EXPECT_EQ(outcome->error(), *c.error);
        } else {
            ASSERT_TRUE(outcome->isSuccess());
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
    std::make_shared<FetchDBRepository>(remote, local)->fetchDatabase([&](FetchDBDataResult r) { outcome = std::move(r); });
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->isFailure());
    EXPECT_EQ(outcome->error(), FetchDBDataError::zipPath);
    EXPECT_TRUE(remote->paths.empty());
}

}  // namespace
}  // namespace quorva
