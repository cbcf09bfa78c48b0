/*
 * Reports push events to web analytics. dispatchEvent sorts them by type: an opened notification
 * becomes a touch and may hand a campaign id to the web-analytics service, while an in-app event
 * becomes a publisher impression or touch built from the pieces of its tracking identifier. Other
 * types are ignored.
 */
#include "app/Feature/Tracking/Service/BatchAtInternetCustomConnector.h"

#include "platform/core/Url.h"

#include <string>
#include <vector>

namespace quorva {

namespace {

// Both kinds of click share one name. kInAppCloseError has none, so dispatchEvent drops it.
const char* inAppEventName(int type) {
    switch (type) {
        case BatchAtInternetCustomConnector::kInAppShow: return "ShowedBatchInAppMessage";
        case BatchAtInternetCustomConnector::kInAppClose: return "ClosedBatchInAppMessage";
        case BatchAtInternetCustomConnector::kInAppAutoClose: return "AutoClosedBatchInAppMessage";
        case BatchAtInternetCustomConnector::kInAppClick:
        case BatchAtInternetCustomConnector::kInAppWebViewClick: return "ClickedBatchInAppMessage";
        default: return nullptr;
    }
}

// Empty pieces are skipped, so "a--b-" split at '-' gives a and b, and an empty field moves the
// later ones forward.
std::vector<std::string> nonEmptyPieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string current;
    for (const char c : text) {
        if (c == separator) {
            if (!current.empty()) pieces.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

}  // namespace

void BatchAtInternetCustomConnector::dispatchEvent(int type, const platform::PushEventPayload& payload) {
    if (type == kNotificationOpen) {
        notificationOpened(payload);
    } else if (inAppEventName(type) != nullptr) {
        inAppMessageEvent(type, payload);
    }
}

void BatchAtInternetCustomConnector::notificationOpened(const platform::PushEventPayload& payload) {
    m_tracker->setLevel2(5);
    // Sent before the link is looked at, so an opening is counted even when its deeplink is
    // missing or cannot be parsed.
    m_tracker->sendTouch(platform::WebAnalyticsGesture{"OpenedBatchPushNotification", {}});
    if (!payload.deeplink) return;
    const auto url = platform::Url::fromString(*payload.deeplink);
    if (!url) return;
    const auto items = url->queryItems();
    if (!items) return;
    for (const auto& item : *items) {
        // The first xtor item decides: if it has no value the search ends there, and later ones
        // are not read.
        if (item.name != "xtor") continue;
        if (!item.value) return;
        const auto delegate = m_delegate.lock();
        const auto atInternet = delegate ? delegate->connectorAtInternet() : nullptr;
        if (atInternet) atInternet->setCampaignId(*item.value);
        return;
    }
}

void BatchAtInternetCustomConnector::inAppMessageEvent(int type, const platform::PushEventPayload& payload) {
    if (!payload.trackingIdentifier) return;
    const auto pieces = nonEmptyPieces(*payload.trackingIdentifier, '-');
    // Indexes 2 to 7 are read below, so eight pieces are needed: "a-b-c-d-e-f-g-h" gives creation
    // c and advertiser h. The first two, and any after the eighth, are not used.
    if (pieces.size() < 8) return;
    platform::WebAnalyticsPublisher publisher;
    publisher.campaignId = "[InAppBatch]";
    publisher.creation = pieces[2];
    publisher.variant = pieces[3];
    publisher.format = pieces[4];
    publisher.generalPlacement = pieces[5];
    publisher.detailedPlacement = pieces[6];
    publisher.advertiserId = pieces[7];
    // Not null here, as dispatchEvent lets through only types that have a name.
    publisher.url = inAppEventName(type);
    if (type == kInAppShow) {
        m_tracker->addPublisherImpression(publisher);
        m_tracker->sendPublisherImpressions();
    } else {
        m_tracker->sendPublisherTouch(publisher);
    }
}

}  // namespace quorva
