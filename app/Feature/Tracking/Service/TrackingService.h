/*
 * Declares the tracking service together with the set of functions that build its vendors. The
 * service calls those functions lazily, keeps the results for its lifetime and exposes them
 * through narrower interfaces. It also acts as the delegate through which the batch connector
 * reaches web analytics.
 */
#pragma once

#include "app/Feature/Tracking/Service/ATInternetService.h"
#include "app/Feature/Tracking/Service/BatchAtInternetCustomConnector.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"

#include <functional>
#include <memory>
#include <mutex>

namespace quorva {

// How the tracking service makes its vendors, and where the connector goes.
struct TrackingVendorFactory {
    // `initialize` calls the makers and uses their results without a null check, so each must be
    // set and return an object.
    std::function<std::shared_ptr<AdjustServiceProtocol>()> makeAdjust;
    std::function<std::shared_ptr<ATInternetService>()> makeAtInternet;
    std::function<std::shared_ptr<BatchService>()> makeBatch;
    std::function<std::shared_ptr<FirebaseAnalyticsServiceProtocol>()> makeFirebaseAnalytics;
    // The web-analytics client's default tracker, for the connector.
    std::shared_ptr<platform::WebAnalyticsTracker> defaultTracker;
};

// Instances must be held by a `shared_ptr`, because `initialize` hands out a weak pointer to
// itself.
class TrackingService final : public TrackingServiceProtocol,
                              public BatchAtInternetCustomConnectorDelegate,
                              public std::enable_shared_from_this<TrackingService> {
public:
    static constexpr const char* kZeroAdvertisingIdentifier = "00000000-0000-0000-0000-000000000000";

    // An advertising identifier that is absent or malformed becomes the all-zero text; the vendor
    // identifier is kept as given, without a format check.
    TrackingService(TrackingVendorFactory factory, std::optional<std::string> identifierForVendor,
                    std::optional<std::string> advertisingIdentifier = std::nullopt);

    std::shared_ptr<AdjustServiceProtocol> adjust() const override;
    std::shared_ptr<ATInternetServiceProtocol> atInternetService() const override;
    std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource() const override;
    std::shared_ptr<BatchServiceProtocol> batch() const override;
    std::shared_ptr<BatchTrackingDataSourceProtocol> batchTrackingDataSource() const override;
    std::shared_ptr<FirebaseAnalyticsServiceProtocol> firebaseAnalyticsService() override;
    std::shared_ptr<TechnicalHitSenderProtocol> atInternet() const override;

    void initialize(const VendorOptinStates& optinStates) override;
    void updateOptin(const VendorOptinStates& optinStates) override;

    // Looked up at each call, so the connector gets the current service, or null before
    // `initialize`.
    std::shared_ptr<ATInternetServiceProtocol> connectorAtInternet() const override { return atInternetService(); }

    std::optional<std::string> identifierForVendor() const override { return m_identifierForVendor; }
    std::string advertisingIdentifier() const override { return m_advertisingIdentifier; }

private:
    TrackingVendorFactory m_factory;
    std::optional<std::string> m_identifierForVendor;
    std::string m_advertisingIdentifier;
    // Guards the creation and copying of the four vendor pointers below; the identifiers don't
    // change after construction.
    mutable std::mutex m_mutex;
    std::shared_ptr<AdjustServiceProtocol> m_adjust;
    // Held by concrete type, since `atInternetService`, `analyticsDataSource` and `atInternet` all
    // return this one object under different interfaces.
    std::shared_ptr<ATInternetService> m_atInternet;
    std::shared_ptr<BatchService> m_batch;
    std::shared_ptr<FirebaseAnalyticsServiceProtocol> m_firebaseAnalytics;
};

}  // namespace quorva
