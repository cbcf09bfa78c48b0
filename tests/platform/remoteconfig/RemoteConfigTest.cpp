/*
 * Runs a config client against a fake transport, a queue worked by hand and a clock moved by hand,
 * with its storage file in a temporary folder. The tests fetch an answer, then open a second
 * client on the same file to see what was really saved. They cover a refused answer, the way the
 * file is replaced, and stored fetch times that cannot be used. Nothing is delivered until the
 * queue is run, so fetches go through the fixture's helper.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/TemporaryDirectory.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace platform {
namespace {

using quorva::test::readTextFile;
using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

class RemoteConfigTest : public ::testing::Test {
protected:
    // Each call builds a new client over the same storage file, queue and clock, which stands for
    // a restart of the app: the new client knows only what an earlier one saved.
    std::shared_ptr<RemoteConfig> open() {
        return std::make_shared<RemoteConfig>("http://127.0.0.1:1/config", transport, queue, clock, storage);
    }
    // The outcome starts as an error status without an error, so a callback that never runs cannot
    // pass for success. The callback writes to a local by reference, so the queue must be run
    // before this returns.
    std::pair<RemoteConfigFetchAndActivateStatus, std::optional<RemoteConfigError>> fetch(RemoteConfig& client) {
        std::pair<RemoteConfigFetchAndActivateStatus, std::optional<RemoteConfigError>> outcome{
            RemoteConfigFetchAndActivateStatus::error, std::nullopt};
        client.fetchAndActivate([&](auto status, auto error) { outcome = {status, error}; });
        queue->runUntilIdle();
        return outcome;
    }
    // Sorted because a directory is listed in no fixed order. The listing throws if the folder
    // does not exist, so call it only once something has created it.
    std::vector<std::string> filesInStorageFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(storage.parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the storage path, which is built from it; members are initialised in this
    // order.
    TemporaryDirectory directory;
    std::filesystem::path storage = directory / "group" / "remote-config.json";
    std::shared_ptr<quorva::test::FakeHttpTransport> transport = std::make_shared<quorva::test::FakeHttpTransport>();
    std::shared_ptr<ManualQueue> queue = std::make_shared<ManualQueue>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(RemoteConfigTest, Fetch_DocumentNestedTooDeepIsRefusedAndKeepsTheActiveValues) {
    auto client = open();
    transport->respond(200, R"({"entries": {"kept": "1"}})");
    ASSERT_EQ(fetch(*client).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    // A recent fetch is answered from the saved data, so a day has to pass before the next one
    // goes to the transport again.
    clock->advance(std::chrono::hours(24));

    // About 100 KB: an array 50,000 deep as one entry's value.
    transport->respond(200, R"({"entries": {"deep": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}}");
    const auto [status, error] = fetch(*client);
    EXPECT_EQ(status, RemoteConfigFetchAndActivateStatus::error);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->localizedDescription.find("nested deeper than"), std::string::npos) << error->localizedDescription;
    EXPECT_EQ(client->configValue("kept").stringValue(), "1");
    // A fresh client reads the file, which shows that the refused answer did not overwrite the
    // saved values either.
    EXPECT_EQ(open()->configValue("kept").stringValue(), "1");
}

TEST_F(RemoteConfigTest, Storage_ReplacedAtomicallyOwnerOnlyAndLeftoversRemovedAtStart) {
    // A half-written temporary as a killed process would leave it: a dot, the file's name, a dot
    // and six characters. Opening the client must remove it, before any fetch.
    writeTextFile(storage.parent_path() / ".remote-config.json.k1lLed", R"({"activated": {"half)");
    auto client = open();
    EXPECT_EQ(filesInStorageFolder(), std::vector<std::string>{});
    transport->respond(200, R"({"entries": {"a": "1"}})");
    ASSERT_EQ(fetch(*client).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ(filesInStorageFolder(), std::vector<std::string>{"remote-config.json"});
    struct stat status {};
    ASSERT_EQ(::stat(storage.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(open()->configValue("a").stringValue(), "1");
}

TEST_F(RemoteConfigTest, Storage_FetchTimeNoDateCanHoldReadsAsNeverFetched) {
    const Date anHourAgo = clock->date() - std::chrono::hours(1);
    struct Case {
        std::string stored;
        std::optional<Date> lastFetch;
        RemoteConfigFetchAndActivateStatus next;
    };
    // Times are stored as milliseconds since 1970. The first one, 17650000000128, lies about 559
    // years after that, while a 64-bit count of nanoseconds reaches only about 292 years. Such
    // times read as no fetch at all, so the next fetch asks the transport; the one from an hour
    // ago is kept and the saved data is used.
    const Case cases[] = {
        {"17650000000128", std::nullopt, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote},
        {"9223372036854775807", std::nullopt, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote},
        {"-9223372036854775807", std::nullopt, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote},
        {"-1", std::nullopt, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote},
        {std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(anHourAgo.time_since_epoch()).count()),
         anHourAgo, RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData},
    };
    for (const auto& [stored, lastFetch, next] : cases) {
        SCOPED_TRACE(stored);
        writeTextFile(storage, R"({"activated": {"kept": "5.5"}, "lastFetchTime": )" + stored + "}");
        auto client = open();
        // The last case compares equal only if the clock's date has no part smaller than a
        // millisecond, as the stored number drops it.
        EXPECT_EQ(client->lastFetchTime(), lastFetch);
        EXPECT_EQ(client->configValue("kept").stringValue(), "5.5");
        // An answer is ready in every case, so the status tells whether the client asked for it.
        transport->respond(200, R"({"entries": {"kept": "6"}})");
        EXPECT_EQ(fetch(*client).first, next);
    }
}

}  // namespace
}  // namespace platform
