/*
 * Hands analytics calls to the client and turns the opt-in state into its collection switch. Only
 * optin switches collection on, so unknown has the same effect as optout.
 */
#include "app/Feature/Tracking/Service/FirebaseAnalyticsService.h"

namespace quorva {

FirebaseAnalyticsService::FirebaseAnalyticsService(platform::AnalyticsClient& client) : m_client(client) {}

bool FirebaseAnalyticsService::initialize(OptinState optinState) {
    // Configures only when no default app exists, so a repeated initialize, or an app set up
    // elsewhere, does not configure it twice. This precedes the collection switch.
    if (!m_client.hasDefaultApp()) m_client.configure();
    m_client.setCollectionEnabled(optinState == OptinState::optin);
    return true;
}

void FirebaseAnalyticsService::updateOptin(OptinState optinState) {
    m_client.setCollectionEnabled(optinState == OptinState::optin);
}

void FirebaseAnalyticsService::setUserProperty(const std::optional<std::string>& value, const std::string& name) {
    m_client.setUserProperty(value, name);
}

void FirebaseAnalyticsService::handleOpenUrl(const std::string& url) { m_client.handleOpenUrl(url); }

void FirebaseAnalyticsService::handleUserActivity(const std::string& activityType) {
    m_client.handleUserActivity(activityType);
}

void FirebaseAnalyticsService::handleBackgroundSessionEvents(const std::string& identifier) {
    m_client.handleBackgroundSessionEvents(identifier);
}

}  // namespace quorva
