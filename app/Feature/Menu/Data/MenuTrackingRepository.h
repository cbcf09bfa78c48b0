/*
 * Passes each menu click straight to the analytics data source, with the chapters first, the
 * constant 7 as level 2, then the name.
 */
#pragma once

#include "app/Feature/Menu/Domain/MenuTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class MenuTrackingRepository final : public MenuTrackingRepositoryProtocol {
public:
    // Must not be null, since trackClick() dereferences it unchecked.
    explicit MenuTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackClick(const std::vector<std::string>& chapters, const std::string& name) override {
        m_analyticsDataSource->sendClick(chapters, 7, name);
    }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
