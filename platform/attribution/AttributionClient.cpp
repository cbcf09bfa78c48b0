/*
 * Checks tokens, builds JSON packages for the session and for events, and hands them to an HTTP
 * transport. enqueueLocked and flushLocked work on the pending list while m_mutex is held and
 * collect what may leave in a local toSend vector; post then sends that vector after the lock is
 * released. trackEvent has no effect until start has succeeded, and the offline and enabled flags
 * decide whether a package waits, leaves or is dropped. The client also keeps the tracking answer,
 * opened URLs and device token, and turns web links into links with an app scheme.
 */
#include "platform/attribution/AttributionClient.h"

#include "platform/core/Url.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale. With length 6,
// "abc123" passes, while "abc12X" and "abc12" fail.
bool isLowerAlnum(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

bool AttributionConfig::isValid() const {
    return isLowerAlnum(appToken, 12) && (environment == "sandbox" || environment == "production");
}

bool AttributionEvent::isValidToken(const std::string& token) { return isLowerAlnum(token, 6); }

AttributionClient::AttributionClient(std::string endpointUrl, std::shared_ptr<HttpTransportProtocol> transport,
                                     std::shared_ptr<DispatchQueueProtocol> queue, Device device,
                                     std::string universalLinkHost)
    : m_endpointUrl(std::move(endpointUrl)),
      m_transport(std::move(transport)),
      m_queue(std::move(queue)),
      m_device(std::move(device)),
      m_universalLinkHost(std::move(universalLinkHost)) {}

bool AttributionClient::start(const AttributionConfig& config) {
    if (!config.isValid()) return false;
    std::vector<AttributionPackage> toSend;
    {
        // The lock covers both the test and the assignment, so of two racing calls just one stores
        // its configuration and queues a session.
        std::lock_guard lock(m_mutex);
        // A second start reports success but keeps the first configuration, even if the new one
        // differs.
        if (m_config) return true;
        // Must come before enqueueLocked, because flushLocked holds everything back while m_config
        // is empty.
        m_config = config;
        nlohmann::json body{{"app_token", config.appToken}, {"environment", config.environment}};
        if (m_device.vendorId) body["idfv"] = *m_device.vendorId;
        enqueueLocked(AttributionPackage{"session", body.dump()}, toSend);
    }
    post(toSend);
    return true;
}

void AttributionClient::setOfflineMode(bool offline) {
    std::vector<AttributionPackage> toSend;
    {
        std::lock_guard lock(m_mutex);
        m_offline = offline;
        // Going offline makes this a no-op, since flushLocked tests the flag just set; going
        // online moves out all that waited, in the order it was queued.
        flushLocked(toSend);
    }
    post(toSend);
}

void AttributionClient::setEnabled(bool enabled) {
    std::vector<AttributionPackage> toSend;
    {
        std::lock_guard lock(m_mutex);
        m_enabled = enabled;
        // A disabled client forgets what it had not sent yet.
        if (!enabled) m_pending.clear();
        flushLocked(toSend);
    }
    post(toSend);
}

void AttributionClient::trackEvent(const AttributionEvent& event) {
    if (!AttributionEvent::isValidToken(event.token)) return;
    std::vector<AttributionPackage> toSend;
    {
        std::lock_guard lock(m_mutex);
        // Events before a successful start are dropped here, not queued for later.
        if (!m_config) return;
        // Starts as an explicit object so that an event without parameters sends {} instead of
        // null.
        nlohmann::json parameters = nlohmann::json::object();
        // If a key was added twice, the later value replaces the earlier one.
        for (const auto& [key, value] : event.callbackParameters) parameters[key] = value;
        nlohmann::json body{{"app_token", m_config->appToken},
                            {"environment", m_config->environment},
                            {"event_token", event.token},
                            {"callback_params", parameters}};
        enqueueLocked(AttributionPackage{"event", body.dump()}, toSend);
    }
    post(toSend);
}

// Needs no lock: m_device is not changed after construction.
std::optional<std::string> AttributionClient::advertisingIdentifier() const { return m_device.advertisingId; }

void AttributionClient::setTrackingPrompt(TrackingPrompt prompt) {
    std::lock_guard lock(m_mutex);
    m_prompt = std::move(prompt);
}

TrackingAuthorizationStatus AttributionClient::trackingAuthorizationStatus() const {
    std::lock_guard lock(m_mutex);
    return m_trackingStatus;
}

void AttributionClient::requestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> completion) {
    TrackingAuthorizationStatus answer;
    {
        std::lock_guard lock(m_mutex);
        // The system asks only once; later requests get the first answer.
        if (m_trackingStatus == TrackingAuthorizationStatus::notDetermined) {
            // Without a prompt the answer becomes denied and stays so, even if a prompt is set
            // afterwards. The prompt runs with m_mutex held, so it must not call back into this
            // client's locking methods.
            m_trackingStatus = m_prompt ? m_prompt() : TrackingAuthorizationStatus::denied;
        }
        answer = m_trackingStatus;
    }
    // The answer is captured by value, so the completion needs neither the lock nor the client
    // when the queue runs it.
    m_queue->async([completion = std::move(completion), answer] { completion(answer); });
}

std::optional<std::string> AttributionClient::convertUniversalLink(const std::string& url, const std::string& scheme) const {
    const auto parsed = Url::fromString(url);
    if (!parsed || parsed->scheme() != "https" || parsed->host() != m_universalLinkHost) return std::nullopt;
    // The path stays percent-encoded, so escaped characters reach the new link unchanged. Its
    // leading slashes go, because "://" is added in front of it.
    std::string path = parsed->percentEncodedPath();
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    if (path.empty()) return std::nullopt;
    std::string converted = scheme + "://" + path;
    if (const auto query = parsed->query()) converted += "?" + *query;
    return converted;
}

void AttributionClient::appWillOpenUrl(const std::string& url) {
    std::lock_guard lock(m_mutex);
    m_openedUrls.push_back(url);
}

void AttributionClient::setDeviceToken(const std::string& token) {
    std::lock_guard lock(m_mutex);
    m_deviceToken = token;
}

bool AttributionClient::isStarted() const {
    std::lock_guard lock(m_mutex);
    return m_config.has_value();
}

bool AttributionClient::isOffline() const {
    std::lock_guard lock(m_mutex);
    return m_offline;
}

bool AttributionClient::isEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_enabled;
}

std::optional<AttributionConfig> AttributionClient::configuration() const {
    std::lock_guard lock(m_mutex);
    return m_config;
}

std::vector<AttributionPackage> AttributionClient::sentPackages() const {
    std::lock_guard lock(m_mutex);
    return m_sent;
}

// Above zero just while the client is started, enabled and offline; otherwise packages are flushed
// or dropped within the call that brings them.
std::size_t AttributionClient::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

std::vector<std::string> AttributionClient::openedUrls() const {
    std::lock_guard lock(m_mutex);
    return m_openedUrls;
}

std::optional<std::string> AttributionClient::deviceToken() const {
    std::lock_guard lock(m_mutex);
    return m_deviceToken;
}

// The caller must hold m_mutex and, after releasing it, pass toSend to post. While disabled, the
// package is discarded.
void AttributionClient::enqueueLocked(AttributionPackage package, std::vector<AttributionPackage>& toSend) {
    if (!m_enabled) return;
    m_pending.push_back(std::move(package));
    flushLocked(toSend);
}

void AttributionClient::flushLocked(std::vector<AttributionPackage>& toSend) {
    if (!m_config || !m_enabled || m_offline) return;
    for (auto& package : m_pending) {
        // Copied into the record before the move below empties the package. The record therefore
        // means "handed over for sending", not "delivered".
        m_sent.push_back(package);
        toSend.push_back(std::move(package));
    }
    m_pending.clear();
}

// Called without m_mutex, so a transport that calls back into the client cannot deadlock on it. A
// null transport sends nothing, though the packages are already listed in m_sent.
void AttributionClient::post(const std::vector<AttributionPackage>& packages) {
    if (!m_transport) return;
    for (const auto& package : packages) {
        HttpRequest request;
        // An endpoint that already has a query gets "&kind=event" appended, one without gets
        // "?kind=event".
        request.url = m_endpointUrl + (m_endpointUrl.find('?') == std::string::npos ? "?" : "&") + "kind=" + package.kind;
        request.method = HttpMethod::post;
        setHeader(request.headers, "Content-Type", "application/json");
        request.body = package.body;
        request.timeout = std::chrono::seconds(30);
        // The result is ignored, so a failed request is not queued again.
        m_transport->send(std::move(request), m_queue, [](HttpResult) {});
    }
}

}  // namespace platform
