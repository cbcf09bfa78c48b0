#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/net/HttpTransportProtocol.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How the attribution service is reached by this app.
struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "sandbox" or "production"
    bool allowSuppressLogLevel = false;

    // A token of 12 lower-case letters or digits and a known environment.
    bool isValid() const;
};

// One event as the client sends it.
struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;

    // Event tokens are 6 lower-case letters or digits.
    static bool isValidToken(const std::string& token);
    void addCallbackParameter(const std::string& key, const std::string& value) { callbackParameters.emplace_back(key, value); }
};

// A package that left for the attribution service: the session at start, or an event.
struct AttributionPackage {
    std::string kind;  // "session" or "event"
    std::string body;  // the JSON sent
    bool operator==(const AttributionPackage&) const = default;
};

enum class TrackingAuthorizationStatus { notDetermined, restricted, denied, authorized };

// Our attribution client. Packages go as JSON POSTs to the configured URL; while in offline
// mode they wait and leave once it is switched off; while disabled, or before a valid start,
// they are dropped. Safe to use from any thread.
class AttributionClient {
public:
    struct Device {
        std::optional<std::string> advertisingId;
        std::optional<std::string> vendorId;
    };
    // The system's tracking prompt: answers once asked.
    using TrackingPrompt = std::function<TrackingAuthorizationStatus()>;

    AttributionClient(std::string endpointUrl, std::shared_ptr<HttpTransportProtocol> transport,
                      std::shared_ptr<DispatchQueueProtocol> queue, Device device, std::string universalLinkHost);

    // False (and nothing started) for an invalid configuration.
    bool start(const AttributionConfig& config);
    void setOfflineMode(bool offline);
    void setEnabled(bool enabled);
    void trackEvent(const AttributionEvent& event);

    std::optional<std::string> advertisingIdentifier() const;

    void setTrackingPrompt(TrackingPrompt prompt);
    TrackingAuthorizationStatus trackingAuthorizationStatus() const;
    // The answer arrives on the client's queue.
    void requestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> completion);

    // "https://<link host>/<path>?<query>" gives "<scheme>://<path>?<query>"; other links nothing.
    std::optional<std::string> convertUniversalLink(const std::string& url, const std::string& scheme) const;
    void appWillOpenUrl(const std::string& url);
    void setDeviceToken(const std::string& token);

    bool isStarted() const;
    bool isOffline() const;
    bool isEnabled() const;
    std::optional<AttributionConfig> configuration() const;
    std::vector<AttributionPackage> sentPackages() const;
    std::size_t pendingCount() const;
    std::vector<std::string> openedUrls() const;
    std::optional<std::string> deviceToken() const;

private:
    void enqueueLocked(AttributionPackage package, std::vector<AttributionPackage>& toSend);
    void flushLocked(std::vector<AttributionPackage>& toSend);
    void post(const std::vector<AttributionPackage>& packages);

    std::string m_endpointUrl;
    std::shared_ptr<HttpTransportProtocol> m_transport;
    std::shared_ptr<DispatchQueueProtocol> m_queue;
    Device m_device;
    std::string m_universalLinkHost;
    mutable std::mutex m_mutex;
    std::optional<AttributionConfig> m_config;
    bool m_offline = false;
    bool m_enabled = true;
    TrackingAuthorizationStatus m_trackingStatus = TrackingAuthorizationStatus::notDetermined;
    TrackingPrompt m_prompt;
    std::vector<AttributionPackage> m_pending;
    std::vector<AttributionPackage> m_sent;
    std::vector<std::string> m_openedUrls;
    std::optional<std::string> m_deviceToken;
};

}  // namespace platform
