#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// What the tracking repositories of the browsed pages share: the web analytics for their
// screens and clicks, and the push service (none in some set-ups) for the visits.
class PageTrackingRepository {
protected:
    PageTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                           std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)), m_batchDataSource(std::move(batchDataSource)) {}
    ~PageTrackingRepository() = default;

    // The page view, then the push service's "visited_page" with the page's own label.
    void trackPageVisit(const AnalyticsScreenDataModel& screen, const std::string& visitedPage);
    // A push-service event; nothing without a push service.
    void trackPushEvent(const std::string& name, const std::string& label);

    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
    std::shared_ptr<BatchTrackingDataSourceProtocol> m_batchDataSource;
};

}  // namespace quorva
