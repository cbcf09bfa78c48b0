#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorva {

// The web-analytics technical hit: a name and a code, fire and forget.
class TechnicalHitSenderProtocol {
public:
    virtual ~TechnicalHitSenderProtocol() = default;
    virtual void sendTechnicalHit(const std::string& name, std::int64_t code) = 0;
};

// What the start-up checks ask of the tracking service: its web-analytics service, absent
// until the tracking service was set up.
class TechnicalHitTrackingProtocol {
public:
    virtual ~TechnicalHitTrackingProtocol() = default;
    virtual std::shared_ptr<TechnicalHitSenderProtocol> atInternet() const = 0;
};

}  // namespace quorva
