/*
 * Runs a RemoteImageLoader over a fake transport, a disk cache in a temporary folder and a
 * hand-run queue, to check when bytes come from the network, when from disk and when not at all.
 * The cache and the queue share one manual clock, so a test ages entries by advancing it. Tests
 * either go through the fixture's load helper, which runs the queue until the completion has
 * fired, or write to the cache and its files directly to set up a damaged state.
 */
#include "app/Utils/Images/ImageDiskCache.h"
#include "app/Utils/Images/ImageManager.h"
#include "app/Utils/Images/RemoteImageLoader.h"

#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/net/HttpErrorCode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva {
namespace {

class ImageCacheTest : public ::testing::Test {
protected:
    ImageCacheTest() { transport->respond(200, "png-bytes"); }

    // Members are built in this order and later ones take earlier ones: the cache needs the folder
    // and the clock, the loader needs the transport, the cache and the queue. Moving one up would
    // pass on an object not yet constructed.
    test::TemporaryDirectory directory;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>(clock);
    std::shared_ptr<test::FakeHttpTransport> transport = std::make_shared<test::FakeHttpTransport>();
    std::shared_ptr<ImageDiskCache> cache = std::make_shared<ImageDiskCache>(directory / "images", clock);
    std::shared_ptr<RemoteImageLoader> loader = std::make_shared<RemoteImageLoader>(transport, cache, queue);

    // Returns the bytes, or nullopt for a failed load. The callback captures locals by reference,
    // which holds because the queue is run, and the completion checked, before they go out of
    // scope.
    std::optional<std::string> load(const std::string& url) {
        std::optional<std::string> received;
        bool called = false;
        loader->load(url, [&](std::optional<std::string> bytes) {
            called = true;
            received = std::move(bytes);
        });
        EXPECT_FALSE(called) << "completions are never delivered inside the call";
        queue->runUntilIdle();
        EXPECT_TRUE(called);
        return received;
    }
};

TEST_F(ImageCacheTest, SetupExpiresEntriesAfterOneDay_SoTheyAreDownloadedAgain) {
    ImageManager::setup(loader, false);
    EXPECT_EQ(load("https://cdn.example/promo.png"), "png-bytes");
    clock->advance(std::chrono::hours(23));
    EXPECT_EQ(load("https://cdn.example/promo.png"), "png-bytes");
    EXPECT_EQ(transport->urls().size(), 1u) << "fresh entries come from the disk";
    // Brings the age to 24 hours exactly, which already counts as expired. The hit at hour 23 did
    // not renew the entry.
    clock->advance(std::chrono::hours(1));
    transport->respond(200, "new-bytes");
    EXPECT_EQ(load("https://cdn.example/promo.png"), "new-bytes");
    EXPECT_EQ(transport->urls().size(), 2u);
}

TEST_F(ImageCacheTest, SetupClearsTheDiskCacheOnlyWhenTheDebugValueAsks) {
    cache->store("https://cdn.example/a.png", "a");
    ImageManager::setup(loader, false);
    EXPECT_EQ(cache->data("https://cdn.example/a.png"), "a");
    ImageManager::setup(loader, true);
    EXPECT_EQ(cache->data("https://cdn.example/a.png"), std::nullopt);
    EXPECT_EQ(ImageManager::shared(), loader);
}

TEST_F(ImageCacheTest, InterruptedStoreLeavesTheEntryMissingNeverHalfAnImage) {
    const std::string url = "https://cdn.example/a.png";
    cache->store(url, "old-bytes");
    ASSERT_EQ(cache->data(url), "old-bytes");
    // The image cannot be replaced (a folder stands in its place): the entry is gone rather
    // than served from whatever the image file now holds.
    const auto image = cache->pathFor(url);
    std::filesystem::remove(image);
    // The inner folder makes the blocker non-empty, so a plain remove cannot clear it out of the
    // way as it could an empty folder.
    std::filesystem::create_directories(image / "blocker");
    cache->store(url, "new-bytes");
    EXPECT_EQ(cache->data(url), std::nullopt);

    // What a killed store leaves behind goes when the cache is opened again.
    std::filesystem::remove_all(image);
    test::writeTextFile(directory / "images" / ("." + image.filename().string() + ".Ab12Cd"), "new-by");
    cache->store(url, "new-bytes");
    ImageDiskCache reopened(directory / "images", clock);
    EXPECT_EQ(reopened.data(url), "new-bytes");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory / "images")) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted before the comparison. One
    // entry is exactly two files, the image and its ".date" record.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{image.filename().string(), image.filename().string() + ".date"}));
}

TEST_F(ImageCacheTest, FailedAnswersAreNotCached_AndUrlsNeverNameFilesOutsideTheFolder) {
    // The failed answer carries a body on purpose: the status alone must keep it out of the cache.
    transport->respond(404, "png-bytes");
    EXPECT_EQ(load("https://cdn.example/missing.png"), std::nullopt);
    EXPECT_EQ(cache->data("https://cdn.example/missing.png"), std::nullopt);

    const auto path = cache->pathFor("../../etc/passwd");
    EXPECT_EQ(path.parent_path(), directory / "images");
}

TEST_F(ImageCacheTest, WithAStoreQueueTheAnswerIsDeliveredAtOnceAndWrittenWhenThatQueueRuns) {
    auto storeQueue = std::make_shared<platform::ManualQueue>(clock);
    // The load helper runs only the first queue, so the write stays pending on the store queue
    // until the test runs it.
    loader = std::make_shared<RemoteImageLoader>(transport, cache, queue, storeQueue);
    const std::string url = "https://cdn.example/promo.png";
    EXPECT_EQ(load(url), "png-bytes");
    EXPECT_EQ(cache->data(url), std::nullopt) << "not written on the completion's queue";
    storeQueue->runUntilIdle();
    EXPECT_EQ(cache->data(url), "png-bytes");
    EXPECT_EQ(load(url), "png-bytes");
    EXPECT_EQ(transport->urls().size(), 1u);
}

TEST_F(ImageCacheTest, EntriesLargerThanAStoreWritesReadAsMissing) {
    const std::string url = "https://cdn.example/a.png";
    cache->store(url, "bytes");
    const auto image = cache->pathFor(url);
    // One byte over the limit, beside the record of a valid store, so the size is the only thing
    // wrong.
    test::writeTextFile(image, std::string(ImageDiskCache::kMaximumImageBytes + 1, 'x'));
    EXPECT_EQ(cache->data(url), std::nullopt);

    cache->store(url, "bytes");
    ASSERT_EQ(cache->data(url), "bytes");
    // The padding alone fills the record limit, so the text before it takes the file over.
    test::writeTextFile(image.string() + ".date", "0 " + url + "\n" + std::string(ImageDiskCache::kMaximumRecordBytes, ' '));
    EXPECT_EQ(cache->data(url), std::nullopt);
}

}  // namespace
}  // namespace quorva
