#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/ATInternetServiceProtocol.h"
#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"
#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/FirebaseAnalyticsServiceProtocol.h"
#include "app/Feature/Tracking/Service/TechnicalHitSenderProtocol.h"
#include "app/Utils/Consent/VendorOptinStates.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The one owner of the tracking vendors, switching each by the player's consent.
class TrackingServiceProtocol : public TechnicalHitTrackingProtocol {
public:
    // Empty until `initialize`.
    virtual std::shared_ptr<AdjustServiceProtocol> adjust() const = 0;
    virtual std::shared_ptr<ATInternetServiceProtocol> atInternetService() const = 0;
    virtual std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource() const = 0;
    virtual std::shared_ptr<BatchServiceProtocol> batch() const = 0;
    virtual std::shared_ptr<BatchTrackingDataSourceProtocol> batchTrackingDataSource() const = 0;
    // Created on first use.
    virtual std::shared_ptr<FirebaseAnalyticsServiceProtocol> firebaseAnalyticsService() = 0;

    // The device's identifier for this vendor as UUID text; absent when the system gives none.
    virtual std::optional<std::string> identifierForVendor() const = 0;
    // The device's advertising identifier as upper-case UUID text; all zeros when the system
    // gives none.
    virtual std::string advertisingIdentifier() const = 0;

    // Once per process, at launch.
    virtual void initialize(const VendorOptinStates& optinStates) = 0;
    virtual void updateOptin(const VendorOptinStates& optinStates) = 0;
};

}  // namespace quorva
