/*
 * Joins the home's tracking interface to the shared page tracking code, which it inherits
 * privately so that users see the home's hits alone.
 */
#pragma once

#include "app/Feature/Home/Domain/HomeTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/PageTrackingRepository.h"

#include <memory>

namespace quorva {

// The home page view (web analytics and messaging service), its clicks and advert touches.
class HomeTrackingRepository final : public HomeTrackingRepositoryProtocol, private PageTrackingRepository {
public:
    // Both data sources move into the base and the class keeps no field of its own; its methods
    // reach the analytics source through the base.
    HomeTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                           std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : PageTrackingRepository(std::move(analyticsDataSource), std::move(batchDataSource)) {}

    void trackScreen(HomeDarkModeTracking darkMode) override;
    void trackSelfPromotion(std::int64_t adId, const std::string& format, const std::string& productId) override;
    void trackFavoriteEventsClick() override;
};

}  // namespace quorva
