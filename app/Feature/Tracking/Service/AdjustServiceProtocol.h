#pragma once

#include "app/Feature/Tracking/Service/AdjustEvent.h"
#include "app/Feature/Tracking/Service/TrackingVendorServiceProtocol.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

class AdjustServiceProtocol : public TrackingVendorServiceProtocol {
public:
    virtual void sendAdjustTrackEvent(AdjustEvent event) = 0;
    // Shows the system's tracking prompt when not answered yet; the completion runs after the answer.
    virtual void requestTrackingAuthorization(std::function<void()> completion) = 0;
    // The app deep link for one of the service's universal links.
    virtual std::optional<std::string> convertUniversalLink(const std::string& url) = 0;
    virtual void appWillOpenUrl(const std::string& url) = 0;
    virtual void setDeviceToken(const std::string& token) = 0;
};

}  // namespace quorva
