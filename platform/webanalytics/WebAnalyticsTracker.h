#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/net/HttpTransportProtocol.h"
#include "platform/webanalytics/WebAnalyticsHit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Told about failures of the tracker (a hit that could not be built or sent).
class WebAnalyticsTrackerDelegate {
public:
    virtual ~WebAnalyticsTrackerDelegate() = default;
    virtual void errorDidOccur(const std::string& message) = 0;
};

// A page view.
struct WebAnalyticsScreen {
    std::string name;
    std::vector<std::string> chapters;            // at most three are kept
    std::map<int, std::string> siteCustomVars;    // variable number -> value
    std::map<int, std::string> screenCustomVars;  // variable number -> value
    std::optional<std::string> campaignId;
};

// A tap: a navigation click or a touch.
struct WebAnalyticsGesture {
    std::string name;
    std::vector<std::string> chapters;
};

// An advert shown (impression) or tapped (touch).
struct WebAnalyticsPublisher {
    std::string campaignId;
    std::optional<std::string> creation;
    std::optional<std::string> variant;
    std::optional<std::string> format;
    std::optional<std::string> generalPlacement;
    std::optional<std::string> detailedPlacement;
    std::optional<std::string> advertiserId;
    std::optional<std::string> url;
};

// The app's own promotion shown or tapped.
struct WebAnalyticsSelfPromotion {
    std::int64_t adId = 0;
    std::optional<std::string> format;
    std::optional<std::string> productId;
};

// Our web-analytics client: one default tracker with a configuration dictionary, a level-2
// context, a global opt-out and properties that ride on the next hit only. Every hit is kept
// (tests read them back) and, with a collection URL, sent as a GET with the hit's parameters.
// While the opt-out is on no hit is kept nor sent; it is on until the app applies the
// player's consent, so nothing leaves before that. Safe to use from any thread.
class WebAnalyticsTracker {
public:
    struct Collection {
        std::string url;  // hits go to url + "?" + parameters
        std::shared_ptr<HttpTransportProtocol> transport;
        std::shared_ptr<DispatchQueueProtocol> queue;
    };

    explicit WebAnalyticsTracker(std::optional<Collection> collection = std::nullopt);

    // Merges the entries; with `override` false, keys already set keep their value.
    void setConfiguration(const std::map<std::string, std::string>& configuration, bool override);
    std::map<std::string, std::string> configuration() const;

    void setDelegate(std::weak_ptr<WebAnalyticsTrackerDelegate> delegate);
    std::shared_ptr<WebAnalyticsTrackerDelegate> delegate() const;

    void setOptOut(bool optOut);
    bool isOptedOut() const;

    void setLevel2(int level2);
    int level2() const;

    // Attached to the next hit, then forgotten.
    void setNonPersistentProperties(const std::map<std::string, std::string>& properties);

    void sendView(const WebAnalyticsScreen& screen);
    void sendNavigation(const WebAnalyticsGesture& gesture);
    void sendTouch(const WebAnalyticsGesture& gesture);

    // Publishers wait until sent together as impressions; a touch is sent at once.
    void addPublisherImpression(const WebAnalyticsPublisher& publisher);
    void sendPublisherImpressions();
    void sendPublisherTouch(const WebAnalyticsPublisher& publisher);
    void sendSelfPromotionImpression(const WebAnalyticsSelfPromotion& promotion);
    void sendSelfPromotionTouch(const WebAnalyticsSelfPromotion& promotion);

    // Events wait in a list until dispatched, together, as one hit.
    void addEvent(const std::string& name, const std::map<std::string, std::string>& data);
    void dispatchEvents();
    std::size_t pendingEventCount() const;

    void toggleDebugger();
    bool isDebuggerShown() const;

    std::vector<WebAnalyticsHit> sentHits() const;
    std::size_t pendingPublisherCount() const;

private:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void send(Parameters parameters);

    std::optional<Collection> m_collection;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_configuration;
    std::weak_ptr<WebAnalyticsTrackerDelegate> m_delegate;
    bool m_optOut = true;
    int m_level2 = 0;
    bool m_debuggerShown = false;
    std::map<std::string, std::string> m_nextProperties;
    std::vector<WebAnalyticsPublisher> m_pendingPublishers;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> m_pendingEvents;
    std::vector<WebAnalyticsHit> m_sent;
};

}  // namespace platform
