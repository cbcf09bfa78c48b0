/*
 * Declares an analytics vendor service that adds no state beyond a borrowed client, which is the
 * shared one unless the caller passes another.
 */
#pragma once

#include "app/Feature/Tracking/Service/FirebaseAnalyticsServiceProtocol.h"
#include "platform/analytics/AnalyticsClient.h"

namespace quorva {

// Switches the analytics client's collection on exactly while audience measurement is accepted.
class FirebaseAnalyticsService final : public FirebaseAnalyticsServiceProtocol {
public:
    explicit FirebaseAnalyticsService(platform::AnalyticsClient& client = platform::AnalyticsClient::shared());

    bool initialize(OptinState optinState) override;
    void updateOptin(OptinState optinState) override;

    void setUserProperty(const std::optional<std::string>& value, const std::string& name) override;
    void handleOpenUrl(const std::string& url) override;
    void handleUserActivity(const std::string& activityType) override;
    void handleBackgroundSessionEvents(const std::string& identifier) override;

private:
    // Not owned: a client passed to the constructor has to live at least as long as the service.
    platform::AnalyticsClient& m_client;
};

}  // namespace quorva
