/*
 * Binds the tracking interface of the forum-notification screen to the shared analytics data
 * source, keeping no state besides that source.
 */
#pragma once

#include "app/Feature/ForumNotifications/Domain/ForumNotificationsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class ForumNotificationsTrackingRepository final : public ForumNotificationsTrackingRepositoryProtocol {
public:
    // One constant for the screen view and the clicks, so that both are filed under the same page.
    static constexpr const char* kPage = "notifications_forum";

    // The source is called unchecked and must not be null.
    explicit ForumNotificationsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    void trackScreen() override;
    void trackToggle(bool isOn) override;

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
