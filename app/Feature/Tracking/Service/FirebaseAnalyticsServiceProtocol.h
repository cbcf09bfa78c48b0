/*
 * Extends the common vendor interface with user properties and the hand-off of URLs, user
 * activities and background sessions, so callers need not depend on the analytics client.
 */
#pragma once

#include "app/Feature/Tracking/Service/TrackingVendorServiceProtocol.h"

#include <optional>
#include <string>

namespace quorva {

class FirebaseAnalyticsServiceProtocol : public TrackingVendorServiceProtocol {
public:
    virtual void setUserProperty(const std::optional<std::string>& value, const std::string& name) = 0;
    virtual void handleOpenUrl(const std::string& url) = 0;
    virtual void handleUserActivity(const std::string& activityType) = 0;
    virtual void handleBackgroundSessionEvents(const std::string& identifier) = 0;
};

}  // namespace quorva
