#pragma once

#include "app/Feature/Home/Domain/HomeTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The home page view (web analytics and messaging service), its clicks and advert touches.
class HomeTrackingRepository final : public HomeTrackingRepositoryProtocol {
public:
    HomeTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                           std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)), m_batchDataSource(std::move(batchDataSource)) {}

    void trackScreen(HomeDarkModeTracking darkMode) override;
    void trackSelfPromotion(std::int64_t adId, const std::string& format, const std::string& productId) override;
    void trackFavoriteEventsClick() override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
