// Our web-analytics client: opt-out, configuration, one-hit properties, the hit URL.
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sets only the campaign id and leaves the other fields at their defaults, which is enough to make
// an impression identifiable.
WebAnalyticsPublisher publisher(const std::string& campaignId) {
    WebAnalyticsPublisher p;
    p.campaignId = campaignId;
    return p;
}

// Keeps the reported messages in order of arrival, so a test can count the errors after the queue
// has run.
class ErrorLog final : public WebAnalyticsTrackerDelegate {
public:
    void errorDidOccur(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// A new tracker starts opted out. Views and impressions given in that state must leave no trace,
// neither in the kept hits nor as a request on the transport.
TEST(WebAnalyticsTracker, OptedOutUntilToldOtherwise_NothingKeptNorSent) {
    auto transport = std::make_shared<quorva::test::FakeHttpTransport>();
    auto queue = std::make_shared<ManualQueue>();
    WebAnalyticsTracker tracker(WebAnalyticsTracker::Collection{"http://c.test/hit.xiti", transport, queue});
    EXPECT_TRUE(tracker.isOptedOut());
    tracker.sendView(WebAnalyticsScreen{"home", {}, {}, {}, {}});
    tracker.addPublisherImpression(publisher("c"));
    tracker.sendPublisherImpressions();
    EXPECT_TRUE(tracker.sentHits().empty());
    EXPECT_TRUE(transport->urls().empty());
}

TEST(WebAnalyticsTracker, Hit_CarriesSiteLevel2AndEncodedParametersOnTheCollectionUrl) {
    auto transport = std::make_shared<quorva::test::FakeHttpTransport>();
    auto queue = std::make_shared<ManualQueue>();
    WebAnalyticsTracker tracker(WebAnalyticsTracker::Collection{"http://c.test/hit.xiti", transport, queue});
    // Sending is allowed only once the opt-out is lifted, so this has to come before the hit.
    tracker.setOptOut(false);
    tracker.setConfiguration({{"site", "612834"}}, false);
    // Without override, keys already present keep their value and new ones are added: "site" stays
    // "612834", while "log" is taken from this second call.
    tracker.setConfiguration({{"site", "other"}, {"log", "c.test"}}, false);  // no override
    tracker.setLevel2(3);
    // Four chapters are given but the expected URL carries three, so "d" is dropped. The space in
    // the name becomes %20.
    tracker.sendNavigation(WebAnalyticsGesture{"voir tout", {"a", "b", "c", "d"}});
    // The request is on the transport as soon as the send call returns; the queue has not been run
    // at this point.
    ASSERT_EQ(transport->urls().size(), 1u);
    EXPECT_EQ(transport->urls()[0],
              "http://c.test/hit.xiti?s=612834&s2=3&type=click&action=navigation&p=voir%20tout&chapter1=a&chapter2=b&"
              "chapter3=c");
    EXPECT_EQ(tracker.configuration().at("log"), "c.test");
}

TEST(WebAnalyticsTracker, NonPersistentProperties_RideOnTheNextHitOnly) {
    WebAnalyticsTracker tracker;
    tracker.setOptOut(false);
    // These properties are used up by the first hit sent afterwards. If they were not cleared, the
    // source of one visit would also be attached to the second touch.
    tracker.setNonPersistentProperties({{"src_medium", "Widget"}});
    tracker.sendTouch(WebAnalyticsGesture{"a", {}});
    tracker.sendTouch(WebAnalyticsGesture{"b", {}});
    const auto hits = tracker.sentHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].parameter("src_medium"), "Widget");
    EXPECT_EQ(hits[1].parameter("src_medium"), std::nullopt);
    EXPECT_TRUE(hits[0].url.empty());  // no collection: kept only
}

TEST(WebAnalyticsTracker, OptingOut_DropsPendingImpressions) {
    WebAnalyticsTracker tracker;
    tracker.setOptOut(false);
    tracker.addPublisherImpression(publisher("c"));
    tracker.setOptOut(true);
    // Opting in again is what gives the test its meaning: with sending allowed, an empty result
    // shows that the impression was discarded and not merely held back by the opt-out.
    tracker.setOptOut(false);
    tracker.sendPublisherImpressions();
    EXPECT_TRUE(tracker.sentHits().empty());
}

TEST(WebAnalyticsTracker, Events_WaitForTheDispatchAndLeaveTogetherInTheirOrder) {
    WebAnalyticsTracker tracker;
    tracker.setOptOut(false);
    // Dispatching with no events must not produce an empty hit, so the call can be made without
    // checking the pending count first.
    tracker.dispatchEvents();
    EXPECT_TRUE(tracker.sentHits().empty()) << "nothing to dispatch, no hit";
    tracker.addEvent("widget", {{"action", "creation_widget_small"}});
    tracker.addEvent("widget", {{"action", "suppression_widget_large"}});
    EXPECT_TRUE(tracker.sentHits().empty());
    EXPECT_EQ(tracker.pendingEventCount(), 2u);
    // Both events leave in one hit as a JSON array, in the order they were added, and the pending
    // count drops to zero so a later dispatch cannot send them twice. Inside each object the keys
    // are in alphabetical order, "data" before "name", which the exact text comparison relies on.
    tracker.dispatchEvents();
    const auto hits = tracker.sentHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().parameter("events"), R"([{"data":{"action":"creation_widget_small"},"name":"widget"},)"
                      R"({"data":{"action":"suppression_widget_large"},"name":"widget"}])");
    EXPECT_EQ(tracker.pendingEventCount(), 0u);
}

TEST(WebAnalyticsTracker, FailedSend_ToldToTheDelegate) {
    auto transport = std::make_shared<quorva::test::FakeHttpTransport>();
    // The failure has to be arranged before the view is sent, because it applies to the next
    // request.
    transport->failNextWith(HttpError{});
    auto queue = std::make_shared<ManualQueue>();
    auto errors = std::make_shared<ErrorLog>();
    WebAnalyticsTracker tracker(WebAnalyticsTracker::Collection{"http://c.test/hit.xiti", transport, queue});
    tracker.setDelegate(errors);
    tracker.setOptOut(false);
    tracker.sendView(WebAnalyticsScreen{"home", {}, {}, {}, {}});
    // The queue has to run before the messages are counted, so that work the tracker left on it,
    // such as handling the failed request, is finished.
    queue->runUntilIdle();
    EXPECT_EQ(errors->messages.size(), 1u);
}

}  // namespace
}  // namespace platform
