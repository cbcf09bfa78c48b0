/*
 * Turns the map's events into calls on the analytics and push messaging sources. A page visit goes
 * to both, while the click towards a retailer and the distance go to analytics alone. Nothing is
 * kept between calls.
 */
#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>

namespace quorva {

class PointOfSaleTrackingRepositoryProtocol {
public:
    virtual ~PointOfSaleTrackingRepositoryProtocol() = default;
    virtual void trackPage() = 0;
    virtual void trackNavigateToRetailer() = 0;
    virtual void trackDistance(int meters) = 0;
};

// The map's reports to web analytics and push messaging.
class PointOfSaleTrackingRepository final : public PointOfSaleTrackingRepositoryProtocol {
public:
    // Neither source may be null: the methods use them unchecked.
    PointOfSaleTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                  std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : m_analytics(std::move(analyticsDataSource)), m_batch(std::move(batchDataSource)) {}

    void trackPage() override {
        // The two services know the page by different names, "carte_zentrovas" here and
        // "zentrovas" below, so renaming one leaves the other as it is.
        m_analytics->sendScreen(AnalyticsScreenDataModel(5, {"carte"}, "carte_zentrovas"));
        m_batch->trackEvent("visited_page", std::string("zentrovas"));
    }
    void trackNavigateToRetailer() override { m_analytics->sendClick({"carte"}, 7, "m_y_rendre"); }
    // The distance travels as plain text without a unit: 1250 metres is sent as "1250".
    void trackDistance(int meters) override {
        m_analytics->sendPublisherImpressions({AnalyticsPublisherDataModel{"distance", std::to_string(meters), "", {}, {}, {}}});
    }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analytics;
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batch;
};

}  // namespace quorva
