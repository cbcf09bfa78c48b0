// Our attribution client: what leaves, when, and where.
#include "platform/attribution/AttributionClient.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// GoogleTest builds a new fixture for each test, so no client state or recorded request carries
// over. The client's initializer uses the queue and the transport, so both must stay declared
// above it.
class AttributionClientTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualQueue> queue = std::make_shared<ManualQueue>();
    std::shared_ptr<quorva::test::FakeHttpTransport> transport = std::make_shared<quorva::test::FakeHttpTransport>();
    // The first device identifier is absent and the second is "VENDOR". The session body expected
    // below therefore has an idfv key and nothing for the other.
    AttributionClient client{"http://c.test/collect/attribution", transport, queue,
                             AttributionClient::Device{std::nullopt, std::string("VENDOR")}, "link.test"};
    const AttributionConfig config{"qz7k2m9x4w1b", "sandbox", true};
};

TEST_F(AttributionClientTest, Configuration_TokenAndEnvironmentChecked) {
    EXPECT_TRUE(config.isValid());
    // Each bad config differs from the valid one in one respect: upper-case letters, eleven
    // characters instead of twelve, then an empty environment.
    EXPECT_FALSE((AttributionConfig{"QZ7K2M9X4W1B", "sandbox", false}.isValid()));
    EXPECT_FALSE((AttributionConfig{"qz7k2m9x4w1", "sandbox", false}.isValid()));
    EXPECT_FALSE((AttributionConfig{"qz7k2m9x4w1b", "", false}.isValid()));
    // A non-empty environment can still be refused. After the failed start the event has nowhere
    // to go, so the transport stays empty.
    EXPECT_FALSE(client.start(AttributionConfig{"qz7k2m9x4w1b", "test", false}));
    client.trackEvent(AttributionEvent{"p3ke8d", {}});
    EXPECT_TRUE(transport->requests().empty());
}

TEST_F(AttributionClientTest, Start_PostsTheSessionAsJson) {
    ASSERT_TRUE(client.start(config));
    ASSERT_EQ(transport->requests().size(), 1u);
    const auto request = transport->requests()[0];
    EXPECT_EQ(request.url, "http://c.test/collect/attribution?kind=session");
    EXPECT_EQ(request.method, HttpMethod::post);
    // Comparing parsed JSON ignores key order but still fails on an extra key, so the absent
    // identifier may not appear even as null.
    EXPECT_EQ(nlohmann::json::parse(request.body),
              (nlohmann::json{{"app_token", "qz7k2m9x4w1b"}, {"environment", "sandbox"}, {"idfv", "VENDOR"}}));
}

TEST_F(AttributionClientTest, Offline_PackagesWaitThenLeaveInOrder) {
    client.setOfflineMode(true);
    client.start(config);
    client.trackEvent(AttributionEvent{"p3ke8d", {}});
    client.trackEvent(AttributionEvent{"BAD", {}});  // refused token
    EXPECT_TRUE(transport->requests().empty());
    // Two wait: the session and p3ke8d. BAD was refused on entry, not held until sending.
    EXPECT_EQ(client.pendingCount(), 2u);
    // Going online sends the backlog inside this call, as the requests are read without pumping
    // the queue.
    client.setOfflineMode(false);
    ASSERT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(transport->requests()[0].url, "http://c.test/collect/attribution?kind=session");
    EXPECT_EQ(nlohmann::json::parse(transport->requests()[1].body)["event_token"], "p3ke8d");
}

TEST_F(AttributionClientTest, Disabled_ForgetsWaitingPackagesAndDropsNewOnes) {
    client.setOfflineMode(true);
    client.start(config);
    client.trackEvent(AttributionEvent{"p3ke8d", {}});
    // Disabling comes before going online, so the session and p3ke8d must be discarded here or the
    // next line would send them.
    client.setEnabled(false);
    client.setOfflineMode(false);
    client.trackEvent(AttributionEvent{"g5ta2m", {}});
    EXPECT_TRUE(transport->requests().empty());
    client.setEnabled(true);
    client.trackEvent(AttributionEvent{"g5ta2m", {}});
    // Exactly one request: enabling again revives neither the discarded packages nor the session.
    EXPECT_EQ(transport->requests().size(), 1u);
}

TEST_F(AttributionClientTest, TrackingPrompt_AskedOnceAnswerOnTheQueue) {
    int prompts = 0;
    client.setTrackingPrompt([&] {
        ++prompts;
        return TrackingAuthorizationStatus::authorized;
    });
    std::vector<TrackingAuthorizationStatus> answers;
    client.requestTrackingAuthorization([&](TrackingAuthorizationStatus s) { answers.push_back(s); });
    // The second request arrives while the first is still unanswered. It must share that prompt
    // yet get its own answer, hence one prompt and two answers.
    client.requestTrackingAuthorization([&](TrackingAuthorizationStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    queue->runUntilIdle();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(answers, (std::vector<TrackingAuthorizationStatus>{TrackingAuthorizationStatus::authorized,
                                                                 TrackingAuthorizationStatus::authorized}));
}

}  // namespace
}  // namespace platform
