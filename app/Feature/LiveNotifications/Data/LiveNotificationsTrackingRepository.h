/*
 * Reports the live notification screens and switches to analytics, through the one data source it
 * holds.
 */
#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class LiveNotificationsTrackingRepository final : public LiveNotificationsTrackingRepositoryProtocol {
public:
    // trackScreen sends it as the last argument, trackSportScreen and trackToggle as the chapter,
    // so a change here alters all three events.
    static constexpr const char* kChapter = "notifications_live";

    // The source must be non-null: it is used without a test.
    explicit LiveNotificationsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackScreen() override;
    void trackSportScreen(const std::string& sportName) override;
    void trackToggle(bool isOn) override;
    void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
