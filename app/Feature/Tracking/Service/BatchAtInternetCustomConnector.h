/*
 * Declares the push event connector and the delegate through which it finds the web-analytics
 * service. The tracker is given at construction; the delegate is set separately and asked for the
 * service each time an opened notification carries a campaign id. Without a delegate or a service
 * the touch is still sent and only the campaign id is dropped.
 */
#pragma once

#include "app/Feature/Tracking/Service/ATInternetServiceProtocol.h"
#include "platform/push/PushClient.h"
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include <memory>

namespace quorva {

// Gives the connector the web-analytics service, once there is one.
class BatchAtInternetCustomConnectorDelegate {
public:
    virtual ~BatchAtInternetCustomConnectorDelegate() = default;
    // May return null; the connector checks the result before using it.
    virtual std::shared_ptr<ATInternetServiceProtocol> connectorAtInternet() const = 0;
};

// Measures opened push notifications and the life of in-app messages in web analytics.
class BatchAtInternetCustomConnector final : public platform::PushEventDispatcher {
public:
    static constexpr int kNotificationOpen = 0;
    static constexpr int kInAppShow = 1;
    static constexpr int kInAppClose = 2;
    static constexpr int kInAppCloseError = 3;
    static constexpr int kInAppAutoClose = 4;
    static constexpr int kInAppClick = 5;
    static constexpr int kInAppWebViewClick = 6;

    explicit BatchAtInternetCustomConnector(std::shared_ptr<platform::WebAnalyticsTracker> tracker)
        : m_tracker(std::move(tracker)) {}

    void setDelegate(std::weak_ptr<BatchAtInternetCustomConnectorDelegate> delegate) { m_delegate = std::move(delegate); }

    void dispatchEvent(int type, const platform::PushEventPayload& payload) override;

private:
    void notificationOpened(const platform::PushEventPayload& payload);
    void inAppMessageEvent(int type, const platform::PushEventPayload& payload);

    std::shared_ptr<platform::WebAnalyticsTracker> m_tracker;
    // Held weakly, so the connector does not keep its delegate alive, and locked at each use.
    std::weak_ptr<BatchAtInternetCustomConnectorDelegate> m_delegate;
};

}  // namespace quorva
