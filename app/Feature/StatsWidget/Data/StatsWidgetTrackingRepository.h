/*
 * Declares the analytics side of the statistics pages, which sends every event through one shared
 * analytics data source. It keeps no state between calls, so the caller supplies the full labels
 * each time and decides the order of the events.
 */
#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class StatsWidgetTrackingRepository final : public StatsWidgetTrackingRepositoryProtocol {
public:
    explicit StatsWidgetTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackStatsPage(const WidgetTrackingInfo& info) override;
    void trackUnavailable(const WidgetTrackingInfo& info) override;
    void trackNetworkError(const WidgetTrackingInfo& info) override;
    void trackRetry(const WidgetTrackingInfo& info) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
