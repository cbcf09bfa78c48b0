/*
 * Forwards a tab bar click unchanged to the shared analytics data source, with no filtering or
 * buffering of its own.
 */
#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Navigation/TabBar/TabBarClickTrackingProtocol.h"

#include <memory>

namespace quorva {

// The tab bar's clicks, sent through the app's analytics data source.
class AnalyticsTabBarClickTracking final : public TabBarClickTrackingProtocol {
public:
    // The data source is called without a null check, so a real one must be given here.
    explicit AnalyticsTabBarClickTracking(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name) override {
        m_analyticsDataSource->sendClick(chapters, level2, name);
    }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
