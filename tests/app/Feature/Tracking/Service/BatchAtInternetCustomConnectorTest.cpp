// Push notifications and in-app messages measured in web analytics.
#include "app/Feature/Tracking/Service/BatchAtInternetCustomConnector.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Remembers only the campaign id, the one value these tests read back; the other calls do nothing
// or give a fixed answer.
class FakeAtInternet final : public ATInternetServiceProtocol {
public:
    bool initialize(OptinState) override { return true; }
    void updateOptin(OptinState) override {}
    void setDoNotTrackEnabled(bool) override {}
    bool isDoNotTrackEnabled() const override { return false; }
    std::optional<std::string> campaignId() const override { return m_campaignId; }
    void setCampaignId(std::optional<std::string> campaignId) override { m_campaignId = std::move(campaignId); }
    void toggleDebugger() override {}
    void sendTechnicalHit(const std::string&, std::int64_t) override {}

private:
    std::optional<std::string> m_campaignId;
};

// Gives the connector its way to the analytics service, and keeps the fake reachable so that a
// test can read the campaign afterwards.
class FakeDelegate final : public BatchAtInternetCustomConnectorDelegate {
public:
    std::shared_ptr<ATInternetServiceProtocol> connectorAtInternet() const override { return atInternet; }
    std::shared_ptr<FakeAtInternet> atInternet = std::make_shared<FakeAtInternet>();
};

// The tracker comes before the connector because the connector is built from it. Hits are read
// from the tracker, the campaign from the delegate's service.
class BatchAtInternetCustomConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        tracker->setOptOut(false);
        connector.setDelegate(delegate);
    }

    std::shared_ptr<platform::WebAnalyticsTracker> tracker = std::make_shared<platform::WebAnalyticsTracker>();
    std::shared_ptr<FakeDelegate> delegate = std::make_shared<FakeDelegate>();
    BatchAtInternetCustomConnector connector{tracker};
};

// The tracking id is split at its hyphens, and the third to eighth parts fill the fields from
// creation to advertiser: "c" to "h". The campaign is a fixed label, not taken from the id, and
// the parts are sent without brackets.
TEST_F(BatchAtInternetCustomConnectorTest, MessageShown_OnePublisherImpressionFromTheTrackingId) {
    connector.dispatchEvent(1, platform::PushEventPayload{std::nullopt, std::string("a-b-c-d-e-f-g-h")});
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 1u);
    const auto& hit = hits[0];
    EXPECT_EQ(hit.parameter("type"), "publisher");
    EXPECT_EQ(hit.parameter("action"), "view");
    EXPECT_EQ(hit.parameter("campaignId"), "[InAppBatch]");
    EXPECT_EQ(hit.parameter("creation"), "c");
    EXPECT_EQ(hit.parameter("variant"), "d");
    EXPECT_EQ(hit.parameter("format"), "e");
    EXPECT_EQ(hit.parameter("generalPlacement"), "f");
    EXPECT_EQ(hit.parameter("detailedPlacement"), "g");
    EXPECT_EQ(hit.parameter("advertiserId"), "h");
    EXPECT_EQ(hit.parameter("url"), "ShowedBatchInAppMessage");
}

// Types 5 and 6 share one name, and types 3 and 7 send nothing. The id has nine parts, which shows
// that extra parts beyond the eighth do not block the hit.
TEST_F(BatchAtInternetCustomConnectorTest, MessageEvents_TouchesNamedByTypeAndNothingForErrorsOrUnknown) {
    const std::vector<std::pair<int, std::optional<std::string>>> cases{
        {2, "ClosedBatchInAppMessage"}, {3, std::nullopt},           {4, "AutoClosedBatchInAppMessage"},
        {5, "ClickedBatchInAppMessage"}, {6, "ClickedBatchInAppMessage"}, {7, std::nullopt},
    };
    for (const auto& [type, name] : cases) {
        SCOPED_TRACE(type);
        tracker = std::make_shared<platform::WebAnalyticsTracker>();
        tracker->setOptOut(false);
        // The fixture's connector was built with the former tracker, so each round needs one tied
        // to the new tracker.
        BatchAtInternetCustomConnector fresh(tracker);
        fresh.dispatchEvent(type, platform::PushEventPayload{std::nullopt, std::string("1-2-3-4-5-6-7-8-9")});
        const auto hits = tracker->sentHits();
        if (!name) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].parameter("action"), "touch");
        EXPECT_EQ(hits[0].parameter("url"), *name);
    }
}

// At least eight non-empty parts are needed. "a--b-c-d-e-f-g-" splits into nine pieces, but two
// are empty, which leaves seven; a payload without an id is refused as well.
TEST_F(BatchAtInternetCustomConnectorTest, ShortTrackingIds_NoHit) {
    for (const std::string id : {"a-b-c-d-e-f-g", "a--b-c-d-e-f-g-", "--------"}) {
        SCOPED_TRACE(id);
        connector.dispatchEvent(1, platform::PushEventPayload{std::nullopt, id});
    }
    connector.dispatchEvent(1, platform::PushEventPayload{});
    EXPECT_TRUE(tracker->sentHits().empty());
    // Also checks the queue, where a half-built impression could wait and leave with a later send.
    EXPECT_EQ(tracker->pendingPublisherCount(), 0u);
}

// When the link repeats the xtor parameter the first value wins, so AD-1 becomes the campaign and
// AD-2 is ignored.
TEST_F(BatchAtInternetCustomConnectorTest, NotificationOpened_TouchAtLevel5AndFirstXtorBecomesTheCampaign) {
    connector.dispatchEvent(0, platform::PushEventPayload{std::string("quorvasport://home?a=1&xtor=AD-1&xtor=AD-2"),
                                                          std::nullopt});
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].parameter("p"), "OpenedBatchPushNotification");
    EXPECT_EQ(hits[0].parameter("action"), "touch");
    EXPECT_EQ(hits[0].parameter("s2"), "5");
    EXPECT_EQ(delegate->atInternet->campaignId(), "AD-1");
}

// A link with an xtor but no value, text that is not a link, and a link without xtor all keep the
// earlier campaign. The opening itself is still measured each time, hence three hits.
TEST_F(BatchAtInternetCustomConnectorTest, NotificationOpened_NoValueOrBadLinkLeavesTheCampaign) {
    delegate->atInternet->setCampaignId("KEEP");
    connector.dispatchEvent(0, platform::PushEventPayload{std::string("quorvasport://home?xtor"), std::nullopt});
    connector.dispatchEvent(0, platform::PushEventPayload{std::string("not a link"), std::nullopt});
    connector.dispatchEvent(0, platform::PushEventPayload{std::string("quorvasport://home?other=1"), std::nullopt});
    EXPECT_EQ(delegate->atInternet->campaignId(), "KEEP");
    EXPECT_EQ(tracker->sentHits().size(), 3u);
}

// Covers both paths, the message impression and the notification touch, since each must respect
// the tracker's opt-out.
TEST_F(BatchAtInternetCustomConnectorTest, OptedOutTracker_DropsTheHits) {
    tracker->setOptOut(true);
    connector.dispatchEvent(1, platform::PushEventPayload{std::nullopt, std::string("a-b-c-d-e-f-g-h")});
    connector.dispatchEvent(0, platform::PushEventPayload{});
    EXPECT_TRUE(tracker->sentHits().empty());
}

}  // namespace
}  // namespace quorva
