/*
 * Turns screens, gestures, adverts and events into ordered key-value parameters and passes them
 * through one private send. There the site and level are put in front, one-time properties behind,
 * and the hit is recorded and, given a collection with a transport, sent as a URL query. Publisher
 * impressions and events are gathered in queues until their own send call empties them. m_mutex
 * guards the shared state; since send locks it, the queueing methods release it before calling
 * send.
 */
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace platform {

namespace {

std::string percentEncoded(const std::string& text) {
    std::string out;
    // Bytes are read as unsigned so that those above 0x7F format as two hex digits. A UTF-8 é
    // becomes %C3%A9, and the four-byte buffer holds the percent sign, two digits and the
    // terminator.
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

void addChapters(std::vector<std::pair<std::string, std::string>>& parameters, const std::vector<std::string>& chapters) {
    // Chapters are numbered from 1 and those after the third are left out: four chapters give
    // chapter1 to chapter3.
    for (std::size_t i = 0; i < chapters.size() && i < 3; ++i) {
        parameters.emplace_back("chapter" + std::to_string(i + 1), chapters[i]);
    }
}

void addOptional(std::vector<std::pair<std::string, std::string>>& parameters, const char* name,
                 const std::optional<std::string>& value) {
    // An unset value adds no parameter at all, whereas a set but empty string is sent with an
    // empty value.
    if (value) parameters.emplace_back(name, *value);
}

std::vector<std::pair<std::string, std::string>> publisherParameters(const WebAnalyticsPublisher& publisher,
                                                                     const char* action) {
    std::vector<std::pair<std::string, std::string>> parameters{{"type", "publisher"}, {"action", action}};
    parameters.emplace_back("campaignId", publisher.campaignId);
    addOptional(parameters, "creation", publisher.creation);
    addOptional(parameters, "variant", publisher.variant);
    addOptional(parameters, "format", publisher.format);
    addOptional(parameters, "generalPlacement", publisher.generalPlacement);
    addOptional(parameters, "detailedPlacement", publisher.detailedPlacement);
    addOptional(parameters, "advertiserId", publisher.advertiserId);
    addOptional(parameters, "url", publisher.url);
    return parameters;
}

std::vector<std::pair<std::string, std::string>> selfPromotionParameters(const WebAnalyticsSelfPromotion& promotion,
                                                                         const char* action) {
    std::vector<std::pair<std::string, std::string>> parameters{{"type", "selfPromotion"}, {"action", action}};
    parameters.emplace_back("adId", std::to_string(promotion.adId));
    addOptional(parameters, "format", promotion.format);
    addOptional(parameters, "productId", promotion.productId);
    return parameters;
}

}  // namespace

WebAnalyticsTracker::WebAnalyticsTracker(std::optional<Collection> collection) : m_collection(std::move(collection)) {}

void WebAnalyticsTracker::setConfiguration(const std::map<std::string, std::string>& configuration, bool override) {
    std::lock_guard lock(m_mutex);
    for (const auto& [key, value] : configuration) {
        // Without `override` a key that already has a value keeps it and just new keys are added.
        // Keys absent from `configuration` survive in both modes.
        if (override || !m_configuration.contains(key)) m_configuration[key] = value;
    }
}

std::map<std::string, std::string> WebAnalyticsTracker::configuration() const {
    std::lock_guard lock(m_mutex);
    return m_configuration;
}

void WebAnalyticsTracker::setDelegate(std::weak_ptr<WebAnalyticsTrackerDelegate> delegate) {
    std::lock_guard lock(m_mutex);
    m_delegate = std::move(delegate);
}

std::shared_ptr<WebAnalyticsTrackerDelegate> WebAnalyticsTracker::delegate() const {
    std::lock_guard lock(m_mutex);
    // The delegate is held weakly, so the result is null once its owner has let it go.
    return m_delegate.lock();
}

void WebAnalyticsTracker::setOptOut(bool optOut) {
    std::lock_guard lock(m_mutex);
    m_optOut = optOut;
    // Nothing gathered while opted in may leave afterwards.
    if (optOut) {
        m_pendingPublishers.clear();
        m_nextProperties.clear();
    }
}

bool WebAnalyticsTracker::isOptedOut() const {
    std::lock_guard lock(m_mutex);
    return m_optOut;
}

void WebAnalyticsTracker::setLevel2(int level2) {
    std::lock_guard lock(m_mutex);
    m_level2 = level2;
}

int WebAnalyticsTracker::level2() const {
    std::lock_guard lock(m_mutex);
    return m_level2;
}

// These go out with the next hit that is sent, whatever its kind, and are then cleared. Setting a
// key again before that replaces its value.
void WebAnalyticsTracker::setNonPersistentProperties(const std::map<std::string, std::string>& properties) {
    std::lock_guard lock(m_mutex);
    for (const auto& [key, value] : properties) m_nextProperties[key] = value;
}

void WebAnalyticsTracker::sendView(const WebAnalyticsScreen& screen) {
    Parameters parameters{{"type", "screen"}, {"p", screen.name}};
    addChapters(parameters, screen.chapters);
    // The prefix keeps the two sets apart: site variable 3 goes out as x3 and screen variable 3 as
    // f3.
    for (const auto& [number, value] : screen.siteCustomVars) parameters.emplace_back("x" + std::to_string(number), value);
    for (const auto& [number, value] : screen.screenCustomVars) parameters.emplace_back("f" + std::to_string(number), value);
    if (screen.campaignId) parameters.emplace_back("xto", *screen.campaignId);
    send(std::move(parameters));
}

void WebAnalyticsTracker::sendNavigation(const WebAnalyticsGesture& gesture) {
    Parameters parameters{{"type", "click"}, {"action", "navigation"}, {"p", gesture.name}};
    addChapters(parameters, gesture.chapters);
    send(std::move(parameters));
}

void WebAnalyticsTracker::sendTouch(const WebAnalyticsGesture& gesture) {
    Parameters parameters{{"type", "click"}, {"action", "touch"}, {"p", gesture.name}};
    addChapters(parameters, gesture.chapters);
    send(std::move(parameters));
}

void WebAnalyticsTracker::addPublisherImpression(const WebAnalyticsPublisher& publisher) {
    std::lock_guard lock(m_mutex);
    // Impressions are turned away on arrival while opted out, so none from that time is waiting
    // after a later opt-in.
    if (m_optOut) return;
    m_pendingPublishers.push_back(publisher);
}

void WebAnalyticsTracker::sendPublisherImpressions() {
    std::vector<WebAnalyticsPublisher> pending;
    {
        std::lock_guard lock(m_mutex);
        // Swapping under the lock gives each queued impression to one caller, even if two threads
        // send at once, and impressions added meanwhile wait for the next call.
        pending.swap(m_pendingPublishers);
    }
    // Each impression is a hit of its own, so waiting one-time properties go out with the first of
    // them alone.
    for (const auto& publisher : pending) send(publisherParameters(publisher, "view"));
}

void WebAnalyticsTracker::sendPublisherTouch(const WebAnalyticsPublisher& publisher) {
    send(publisherParameters(publisher, "touch"));
}

void WebAnalyticsTracker::sendSelfPromotionImpression(const WebAnalyticsSelfPromotion& promotion) {
    send(selfPromotionParameters(promotion, "view"));
}

void WebAnalyticsTracker::sendSelfPromotionTouch(const WebAnalyticsSelfPromotion& promotion) {
    send(selfPromotionParameters(promotion, "touch"));
}

void WebAnalyticsTracker::addEvent(const std::string& name, const std::map<std::string, std::string>& data) {
    std::lock_guard lock(m_mutex);
    m_pendingEvents.emplace_back(name, data);
}

void WebAnalyticsTracker::dispatchEvents() {
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> pending;
    {
        std::lock_guard lock(m_mutex);
        pending.swap(m_pendingEvents);
    }
    // An empty queue sends no hit, which also leaves the one-time properties for the next real
    // one.
    if (pending.empty()) return;
    // "events": [{"name": ..., "data": {...}}, ...], the list as it was filled.
    nlohmann::json events = nlohmann::json::array();
    for (const auto& [name, data] : pending) events.push_back({{"name", name}, {"data", data}});
    // All waiting events share one hit: two events give a single "events" parameter holding a JSON
    // array of two objects.
    send({{"events", events.dump()}});
}

std::size_t WebAnalyticsTracker::pendingEventCount() const {
    std::lock_guard lock(m_mutex);
    return m_pendingEvents.size();
}

void WebAnalyticsTracker::toggleDebugger() {
    std::lock_guard lock(m_mutex);
    m_debuggerShown = !m_debuggerShown;
}

bool WebAnalyticsTracker::isDebuggerShown() const {
    std::lock_guard lock(m_mutex);
    return m_debuggerShown;
}

std::vector<WebAnalyticsHit> WebAnalyticsTracker::sentHits() const {
    std::lock_guard lock(m_mutex);
    return m_sent;
}

std::size_t WebAnalyticsTracker::pendingPublisherCount() const {
    std::lock_guard lock(m_mutex);
    return m_pendingPublishers.size();
}

// Completes, records and sends one hit. Site "12", level 3 and a touch on "Home" give
// s=12&s2=3&type=click&action=touch&p=Home, followed by any one-time properties in key order.
void WebAnalyticsTracker::send(Parameters parameters) {
    WebAnalyticsHit hit;
    std::weak_ptr<WebAnalyticsTrackerDelegate> delegate;
    {
        std::lock_guard lock(m_mutex);
        // An opted-out tracker stops before the hit is recorded, so it does not show up in
        // sentHits either.
        if (m_optOut) return;
        delegate = m_delegate;
        Parameters all;
        // With no "site" in the configuration the parameter is left out, while s2 is sent in every
        // case.
        if (const auto site = m_configuration.find("site"); site != m_configuration.end()) all.emplace_back("s", site->second);
        all.emplace_back("s2", std::to_string(m_level2));
        all.insert(all.end(), parameters.begin(), parameters.end());
        // Duplicate keys are not merged. Since WebAnalyticsHit::parameter returns the first match,
        // a one-time property does not mask a parameter of the same name there.
        for (const auto& [key, value] : m_nextProperties) all.emplace_back(key, value);
        m_nextProperties.clear();
        hit.parameters = std::move(all);
        if (m_collection) {
            std::string query;
            for (const auto& [key, value] : hit.parameters) {
                query += (query.empty() ? "" : "&") + percentEncoded(key) + "=" + percentEncoded(value);
            }
            hit.url = m_collection->url + "?" + query;
        }
        // Recorded before the transport is tried, so sentHits lists the hit even if there is no
        // transport or the request fails.
        m_sent.push_back(hit);
    }
    // The lock is released by now, so the transport is not called with m_mutex held.
    if (!m_collection || !m_collection->transport) return;
    HttpRequest request;
    request.url = hit.url;
    request.timeout = std::chrono::seconds(30);
    // The callback captures the weak delegate and not the tracker, so it does not depend on the
    // tracker still existing when the result arrives. A success is silent; a failure is reported
    // if the delegate is still alive.
    m_collection->transport->send(std::move(request), m_collection->queue, [delegate](HttpResult result) {
        if (result) return;
        if (auto receiver = delegate.lock()) receiver->errorDidOccur("hit not sent: " + result.error().message);
    });
}

}  // namespace platform
