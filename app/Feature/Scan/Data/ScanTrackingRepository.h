/*
 * Declares the tracking of the scan feature, from the camera authorization to the scanned result.
 * Callers report what happened, and the labels and the choice of channel stay in the
 * implementation.
 */
#pragma once

#include "app/Feature/Scan/Domain/ScanTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The scan's pages to web analytics and its events to push messaging.
class ScanTrackingRepository final : public ScanTrackingRepositoryProtocol {
public:
    ScanTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                           std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource);

    // The flag must match the one given for the click, or the two hits name different pages.
    void trackCameraAuthorizationScreen(bool isRefused) override;
    void trackScannerScreen() override;
    // Only the status kind is used for the labels.
    void trackScannedWager(const ScannedWagerStatus& status) override;
    void trackCaptureError(const std::string& message) override;
    void trackCameraAuthorizationClick(bool isRefused) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    // Receives only the scanner's opening and the scanned results.
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
