/*
 * Records in memory what the app hands to analytics, and sends nothing on from here. Configuration
 * and the collection switch decide only whether events are kept; user properties and handled
 * inputs are stored regardless. One mutex guards all the state, and each method takes it for its
 * whole length, so no method may call another while holding it.
 */
#include "platform/analytics/AnalyticsClient.h"

namespace platform {

AnalyticsClient& AnalyticsClient::shared() {
    // Created on first use; the language makes that safe when several threads arrive together.
    static AnalyticsClient client;
    return client;
}

bool AnalyticsClient::hasDefaultApp() const {
    std::lock_guard lock(m_mutex);
    return m_configured;
}

void AnalyticsClient::configure() {
    std::lock_guard lock(m_mutex);
    m_configured = true;
    // Counts every call, so a second configuration shows even though the flag no longer changes.
    ++m_configureCount;
}

int AnalyticsClient::configureCount() const {
    std::lock_guard lock(m_mutex);
    return m_configureCount;
}

void AnalyticsClient::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_collectionEnabled = enabled;
}

bool AnalyticsClient::isCollectionEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_collectionEnabled;
}

void AnalyticsClient::logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::lock_guard lock(m_mutex);
    // Events refused here are not held back for later: configuring or enabling collection
    // afterwards does not restore them.
    if (!m_configured || !m_collectionEnabled) return;
    m_events.push_back(AnalyticsLoggedEvent{name, parameters});
}

void AnalyticsClient::setUserProperty(const std::optional<std::string>& value, const std::string& name) {
    std::lock_guard lock(m_mutex);
    if (value) {
        m_userProperties[name] = *value;
    } else {
        // No value removes the property; a name that was never set is left as it is.
        m_userProperties.erase(name);
    }
}

void AnalyticsClient::handleOpenUrl(const std::string& url) {
    std::lock_guard lock(m_mutex);
    // The prefix tells the three kinds of input apart in one list, which keeps their order of
    // arrival.
    m_inputs.push_back("url:" + url);
}

void AnalyticsClient::handleUserActivity(const std::string& activityType) {
    std::lock_guard lock(m_mutex);
    m_inputs.push_back("activity:" + activityType);
}

void AnalyticsClient::handleBackgroundSessionEvents(const std::string& identifier) {
    std::lock_guard lock(m_mutex);
    m_inputs.push_back("session:" + identifier);
}

std::vector<AnalyticsLoggedEvent> AnalyticsClient::loggedEvents() const {
    std::lock_guard lock(m_mutex);
    // The copy is made under the lock, so the caller's list does not change with later events.
    return m_events;
}

std::map<std::string, std::string> AnalyticsClient::userProperties() const {
    std::lock_guard lock(m_mutex);
    return m_userProperties;
}

std::vector<std::string> AnalyticsClient::handledInputs() const {
    std::lock_guard lock(m_mutex);
    return m_inputs;
}

void AnalyticsClient::reset() {
    std::lock_guard lock(m_mutex);
    m_configured = false;
    m_configureCount = 0;
    m_collectionEnabled = false;
    m_events.clear();
    m_userProperties.clear();
    m_inputs.clear();
}

}  // namespace platform
