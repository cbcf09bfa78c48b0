// The live-score entries of the push profile, read and written through the push service.
#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataSource.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorva::test {
namespace {

using Tags = std::set<std::string>;

// Runs the data source over a real BatchService and PushClient that keeps its profile in a
// temporary file. Client callbacks wait in a ManualQueue, so a read is answered only when the test
// runs the queue.
class LiveNotificationsDataSourceTest : public ::testing::Test {
protected:
    void SetUp() override { batch->initialize(OptinState::optin); }

    // A profile file written by an older client, opened again.
    void reopenWith(const std::string& storedProfile) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the new client opens the same file.
        std::ofstream(directory.path() / "push.json") << storedProfile;
        client = std::make_shared<platform::PushClient>(directory.path() / "push.json", callbacks);
        // The service holds the client it was built with, so a new client needs a new service, and
        // that service needs its own initialize call as in SetUp.
        batch = std::make_shared<BatchService>(client, std::make_shared<BatchConfiguration>(BatchConfiguration{"KEY", "NO", "NO"}),
                                               callbacks);
        batch->initialize(OptinState::optin);
        // The lambda given to dataSource returns whatever this pointer holds at the call, so the
        // data source itself need not be rebuilt.
        service = batch;
    }

    std::optional<bool> readOptin() {
        // The outer optional tells whether the callback ran, the inner one whether the profile
        // holds a value. A single optional would mix up "no answer" and "no value".
        std::optional<std::optional<bool>> read;
        dataSource.getIsOptinLivescore([&](std::optional<bool> value) { read = value; });
        callbacks->runUntilIdle();
        EXPECT_TRUE(read) << "answered once the client called back";
        return read.value_or(std::nullopt);
    }
    std::optional<Tags> readSports() {
        std::optional<std::optional<Tags>> read;
        dataSource.getOptinSports([&](std::optional<Tags> value) { read = value; });
        callbacks->runUntilIdle();
        EXPECT_TRUE(read);
        return read.value_or(std::nullopt);
    }

    // Members are built in this order: the client needs the directory and the queue, and the batch
    // needs the client.
    TemporaryDirectory directory;
    std::shared_ptr<platform::ManualQueue> callbacks = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::PushClient> client =
        std::make_shared<platform::PushClient>(directory.path() / "push.json", callbacks, [] { return std::string("I-1"); });
    std::shared_ptr<BatchService> batch = std::make_shared<BatchService>(
        client, std::make_shared<BatchConfiguration>(BatchConfiguration{"KEY", "NO", "NO"}), callbacks);
    // Kept apart from batch so that a test can drop the service the data source sees while the
    // client stays open for inspection.
    std::shared_ptr<BatchServiceProtocol> service = batch;
    LiveNotificationsDataSource dataSource{[this] { return service; }};
};

TEST_F(LiveNotificationsDataSourceTest, TheSwitchIsOnlyABoolean) {
    EXPECT_EQ(readOptin(), std::nullopt) << "never written";
    client->setOnline(false);
    EXPECT_EQ(readOptin(), std::nullopt) << "nothing fetched";
    client->setOnline(true);

    // Starts out holding an error, so the check below passes only if the completion ran and
    // cleared it. The queue has not been run yet, so the answer must come during the call.
    std::optional<BatchServiceError> refused{BatchServiceError{}};
    dataSource.setIsOptinLivescore(true, [&](std::optional<BatchServiceError> error) { refused = error; });
    EXPECT_FALSE(refused);
    EXPECT_EQ(readOptin(), true);

    // Text is not a choice, even "true".
    reopenWith(R"({"attributes": {"is_optin_livescore": {"text": "true"}}})");
    // Proves the stored attribute was loaded, so the empty read that follows comes from its type
    // and not from an unread file.
    ASSERT_EQ(client->attributes().size(), 1u);
    EXPECT_EQ(readOptin(), std::nullopt);
}

TEST_F(LiveNotificationsDataSourceTest, Collections_AbsentReadsNothing_AndEmptyEditsOpenNothing) {
    EXPECT_EQ(readSports(), std::nullopt);
    dataSource.addOptinSports({"a_1", "b_1"});
    dataSource.addOptinEvents({"123"});
    EXPECT_EQ(readSports(), (Tags{"a_1", "b_1"}));
    dataSource.removeOptinSports({"a_1", "b_1"});
    // After the last tag is removed, an absent collection and an empty one are both accepted.
    EXPECT_TRUE(readSports().value_or(Tags{}).empty());

    // Counted before the empty edits: an edit with no tags must not save an editor at all, even
    // one that would change nothing.
    const int saved = client->savedEditorCount();
    dataSource.addOptinSports({});
    dataSource.removeOptinEvents({});
    EXPECT_EQ(client->savedEditorCount(), saved);

    std::optional<Tags> events;
    dataSource.getOptinEvents([&](std::optional<Tags> value) { events = value; });
    callbacks->runUntilIdle();
    EXPECT_EQ(events, Tags{"123"});
}

TEST_F(LiveNotificationsDataSourceTest, WithoutThePushServiceNothingIsReadOrKept) {
    service.reset();
    EXPECT_EQ(readOptin(), std::nullopt);
    // Starts empty this time, so the assertion below proves that the completion was called with an
    // error rather than skipped.
    std::optional<BatchServiceError> refused;
    dataSource.setIsOptinLivescore(true, [&](std::optional<BatchServiceError> error) { refused = error; });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, BatchServiceError::Kind::notAllowed);
    dataSource.addOptinSports({"a_1"});
    EXPECT_TRUE(client->tagCollections().empty());
}

}  // namespace
}  // namespace quorva::test
