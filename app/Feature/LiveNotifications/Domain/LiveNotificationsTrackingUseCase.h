#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace quorva {

class LiveNotificationsTrackingUseCaseProtocol {
public:
    virtual ~LiveNotificationsTrackingUseCaseProtocol() = default;
    // The click "toggle_on" or "toggle_off" under the caller's chapters.
    virtual void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) = 0;
};

class LiveNotificationsTrackingUseCase final : public LiveNotificationsTrackingUseCaseProtocol {
public:
    explicit LiveNotificationsTrackingUseCase(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) override {
        m_analyticsDataSource->sendClick(chapters, 7, isOn ? "toggle_on" : "toggle_off");
    }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
