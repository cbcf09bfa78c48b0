#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

class ForumNotificationsTrackingUseCaseProtocol {
public:
    virtual ~ForumNotificationsTrackingUseCaseProtocol() = default;
    virtual void trackScreen() = 0;
    virtual void trackToggle(bool isOn) = 0;
};

class ForumNotificationsTrackingUseCase final : public ForumNotificationsTrackingUseCaseProtocol {
public:
    static constexpr const char* kPage = "notifications_forum";

    explicit ForumNotificationsTrackingUseCase(std::shared_ptr<AnalyticsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    void trackScreen() override {
        m_dataSource->sendScreen(AnalyticsScreenDataModel(5, {}, kPage, std::nullopt, std::string("informations")));
    }
    void trackToggle(bool isOn) override { m_dataSource->sendClick({kPage}, 7, isOn ? "toggle_on" : "toggle_off"); }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
