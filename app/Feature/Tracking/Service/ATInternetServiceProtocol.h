#pragma once

#include "app/Feature/Tracking/Service/TechnicalHitSenderProtocol.h"
#include "app/Feature/Tracking/Service/TrackingVendorServiceProtocol.h"

#include <optional>
#include <string>

namespace quorva {

class ATInternetServiceProtocol : public TrackingVendorServiceProtocol, public TechnicalHitSenderProtocol {
public:
    // Setting it sets the client's global opt-out.
    virtual void setDoNotTrackEnabled(bool enabled) = 0;
    virtual bool isDoNotTrackEnabled() const = 0;
    // Rides on the next screen hit, which clears it.
    virtual std::optional<std::string> campaignId() const = 0;
    virtual void setCampaignId(std::optional<std::string> campaignId) = 0;
    virtual void toggleDebugger() = 0;
};

}  // namespace quorva
