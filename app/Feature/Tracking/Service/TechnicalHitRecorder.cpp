/*
 * Records technical hits in memory and passes them on to a transport when one was configured. A
 * hit must get past the opt-out, the client id and the URL check before it is stored, and storing
 * comes before sending. The stored list is shared under a mutex; the outcome of the request is
 * dropped, so a stored hit tells nothing about delivery.
 */
#include "app/Feature/Tracking/Service/TechnicalHitRecorder.h"

#include "platform/core/Url.h"

namespace quorva {

TechnicalHitRecorder::TechnicalHitRecorder(std::optional<std::string> clientId, std::optional<Collection> collection)
    : m_clientId(std::move(clientId)), m_collection(std::move(collection)) {}

void TechnicalHitRecorder::sendTechnicalHit(const std::string& name, std::int64_t code) {
    if (m_optedOut || !m_clientId) return;
    std::optional<std::string> url;
    if (m_collection) {
        url = hitUrl(m_collection->url, *m_clientId, m_collection->siteId, name, code);
        if (!url) return;
    } else if (!platform::Url::fromString("hit?p=" + name)) {
        return;
    }
    {
        // The lock covers just the append, so the transport is called without it.
        std::lock_guard lock(m_mutex);
        m_sentHits.push_back(TechnicalHit{name, code});
    }
    if (!m_collection || !m_collection->transport) return;
    platform::HttpRequest request;
    // `url` holds a value here, because a collection was present and a failed `hitUrl` returned
    // earlier.
    request.url = std::move(*url);
    request.timeout = std::chrono::seconds(10);
    m_collection->transport->send(std::move(request), m_collection->queue, [](platform::HttpResult) {});
}

std::optional<std::string> TechnicalHitRecorder::hitUrl(const std::string& collectUrl, const std::string& clientId,
                                                         const std::string& siteId, const std::string& name,
                                                         std::int64_t code) {
    std::string url = collectUrl + "?col=1&from=p&idclient=" + clientId + "&s=" + siteId + "&p=" + name +
                      "&s2=14&x1=" + std::to_string(code);
    if (!platform::Url::fromString(url)) return std::nullopt;
    return url;
}

std::vector<TechnicalHit> TechnicalHitRecorder::sentHits() const {
    std::lock_guard lock(m_mutex);
    return m_sentHits;
}

}  // namespace quorva
