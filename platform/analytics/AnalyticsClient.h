#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AnalyticsLoggedEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
    bool operator==(const AnalyticsLoggedEvent&) const = default;
};

// Our analytics client: a default app to configure, a collection switch (off until switched
// on), events and user properties. Events logged while collection is off are dropped. Keeps
// everything it was asked so it can be read back. Safe to use from any thread.
class AnalyticsClient {
public:
    static AnalyticsClient& shared();

    bool hasDefaultApp() const;
    void configure();
    int configureCount() const;

    void setCollectionEnabled(bool enabled);
    bool isCollectionEnabled() const;

    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters = {});
    void setUserProperty(const std::optional<std::string>& value, const std::string& name);
    void handleOpenUrl(const std::string& url);
    void handleUserActivity(const std::string& activityType);
    void handleBackgroundSessionEvents(const std::string& identifier);

    std::vector<AnalyticsLoggedEvent> loggedEvents() const;
    std::map<std::string, std::string> userProperties() const;
    std::vector<std::string> handledInputs() const;
    void reset();

private:
    mutable std::mutex m_mutex;
    bool m_configured = false;
    int m_configureCount = 0;
    bool m_collectionEnabled = false;
    std::vector<AnalyticsLoggedEvent> m_events;
    std::map<std::string, std::string> m_userProperties;
    std::vector<std::string> m_inputs;
};

}  // namespace platform
