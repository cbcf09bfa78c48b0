#pragma once

#include "app/Feature/Tracking/Service/TechnicalHitSenderProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/net/HttpTransportProtocol.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

struct TechnicalHit {
    std::string name;
    std::int64_t code = 0;
    bool operator==(const TechnicalHit&) const = default;
};

// A small web-analytics client for technical hits: keeps every hit it sent (readable), and,
// when given a collection URL, sends each one as a GET with "col=1&from=p", the client id,
// the site id, the name, "s2=14" and the code. Nothing leaves while the opt-out is on, nor
// without a client id, nor when the name makes no valid URL.
class TechnicalHitRecorder final : public TechnicalHitSenderProtocol {
public:
    struct Collection {
        std::string url;  // e.g. "http://127.0.0.1:8080/hit.xiti"
        std::string siteId;
        std::shared_ptr<platform::HttpTransportProtocol> transport;
        std::shared_ptr<platform::DispatchQueueProtocol> queue;
    };

    TechnicalHitRecorder(std::optional<std::string> clientId, std::optional<Collection> collection = std::nullopt);

    void sendTechnicalHit(const std::string& name, std::int64_t code) override;

    // The hit's URL; the name goes in unescaped, so a name that makes no valid URL gives nothing.
    static std::optional<std::string> hitUrl(const std::string& collectUrl, const std::string& clientId,
                                             const std::string& siteId, const std::string& name, std::int64_t code);

    void setOptedOut(bool optedOut) { m_optedOut = optedOut; }
    bool isOptedOut() const { return m_optedOut; }
    std::vector<TechnicalHit> sentHits() const;

private:
    std::optional<std::string> m_clientId;
    std::optional<Collection> m_collection;
    std::atomic<bool> m_optedOut{false};
    mutable std::mutex m_mutex;
    std::vector<TechnicalHit> m_sentHits;
};

// Holds the web-analytics service once there is one.
class TechnicalHitTracking final : public TechnicalHitTrackingProtocol {
public:
    explicit TechnicalHitTracking(std::shared_ptr<TechnicalHitSenderProtocol> atInternet = nullptr)
        : m_atInternet(std::move(atInternet)) {}

    std::shared_ptr<TechnicalHitSenderProtocol> atInternet() const override {
        std::lock_guard lock(m_mutex);
        return m_atInternet;
    }
    void setAtInternet(std::shared_ptr<TechnicalHitSenderProtocol> atInternet) {
        std::lock_guard lock(m_mutex);
        m_atInternet = std::move(atInternet);
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<TechnicalHitSenderProtocol> m_atInternet;
};

}  // namespace quorva
