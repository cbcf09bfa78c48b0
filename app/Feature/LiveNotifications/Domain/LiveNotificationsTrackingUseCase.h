#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace quorva {

class LiveNotificationsTrackingUseCaseProtocol {
public:
    virtual ~LiveNotificationsTrackingUseCaseProtocol() = default;
    // The page "notifications_live".
    virtual void trackScreen() = 0;
    // The page of one sport, under the chapter "notifications_live".
    virtual void trackSportScreen(const std::string& sportName) = 0;
    // The global switch's click under "notifications_live".
    virtual void trackToggle(bool isOn) = 0;
    // The click "toggle_on" or "toggle_off" under the caller's chapters (the my-bets banner).
    virtual void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) = 0;
};

class LiveNotificationsTrackingUseCase final : public LiveNotificationsTrackingUseCaseProtocol {
public:
    static constexpr const char* kChapter = "notifications_live";

    explicit LiveNotificationsTrackingUseCase(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackScreen() override { m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(5, {}, kChapter)); }
    void trackSportScreen(const std::string& sportName) override {
        m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(5, {kChapter}, sportName));
    }
    void trackToggle(bool isOn) override { trackOptinToggle(isOn, {kChapter}); }
    void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) override {
        m_analyticsDataSource->sendClick(chapters, 7, isOn ? "toggle_on" : "toggle_off");
    }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
