#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The code screens' hits: web-analytics pages and clicks, push events with the running total of
// stakes, and the attribution event of a shown code. Absent vendors are skipped.
class MyQRCodesTrackingRepository final : public MyQRCodesTrackingRepositoryProtocol {
public:
    MyQRCodesTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource,
                                std::shared_ptr<AdjustServiceProtocol> adjustService);

    // Page "mes_qr_codes" with the counts of single, combined, multiple, boosted-odds and
    // pool-game slips as its custom values.
    void trackScreen(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips) override;
    // "displayed_flashcode_leg" per bet (none for the pool game), then "displayed_flashcode",
    // then the stake added to the profile's total on the push service's queue.
    void trackDisplayedQRCode(const BaseBetSlipDomainModel& betSlip) override;
    void trackDisplayedQRCodeAttribution() override;
    void trackRestart(const BaseBetSlipDomainModel& betSlip) override;
    void trackShare(const BaseBetSlipDomainModel& betSlip) override;
    void trackDelete(const BaseBetSlipDomainModel& betSlip) override;
    void trackOpenQRCode(const BaseBetSlipDomainModel& betSlip) override;
    void trackNotificationsSwitch(bool isOn) override;
    void trackPageArrow() override;
    void trackPageSwipe() override;
    void trackScreenshot() override;
    void trackRetry() override;
    void trackPointsOfSaleMap() override;
    void trackMoreActionsShown() override;
    void trackMoreActionsCancelled() override;
    void trackShowGrids(const std::string& deeplink) override;

private:
    void click(const std::string& name, const std::vector<std::string>& extraChapters = {}, int level2 = 3);

    std::shared_ptr<AnalyticsDataSourceProtocol> m_analytics;
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batch;
    std::shared_ptr<AdjustServiceProtocol> m_adjust;
};

}  // namespace quorva
