#pragma once

#include "app/Feature/Live/Details/Domain/LiveTrackingUseCase.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The live-tracking page of a stored bet's match: the statistics page's states with the live
// template, its values fixed at the first load.
class LiveTrackingPresenter final : public StatsWidgetPresenterProtocol {
public:
    static constexpr const char* kTemplateFolder = "HTML/LiveWidget";

    LiveTrackingPresenter(std::int64_t eventId, std::shared_ptr<LiveTrackingUseCaseProtocol> liveTrackingUseCase,
                          std::shared_ptr<AnalyticsDataSourceProtocol> analytics,
                          std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    ~LiveTrackingPresenter() override;

    void setView(StatsWidgetViewProtocol* view) override { m_page->view = view; }
    StatsWidgetViewProtocol* view() const override { return m_page->view; }

    void onViewWillAppear(StatsWidgetViewState viewState, WidgetType widgetType,
                          const WidgetTrackingInfo& trackingInfo) override;
    void onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;
    void onWidgetDisplayed() override { hideLoaderLater(); }
    void onRetry(const WidgetTrackingInfo& trackingInfo) override;
    void onPageLoadFailed(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;
    void onTemplateUnavailable(WidgetType widgetType, const std::string& reason) override;

    const std::optional<LiveWidgetParams>& widgetParams() const { return m_params; }
    // The live template filled with the page's values, or none with the reason.
    std::optional<std::string> html(std::string* refused) const;
    static std::optional<std::string> filled(const std::string& templateText, const LiveWidgetParams& params,
                                             std::string* refused);

private:
    struct Page {
        StatsWidgetViewProtocol* view = nullptr;
    };
    void startLoading();
    void hideLoaderLater();
    void showNetworkError();

    const std::int64_t m_eventId;
    std::shared_ptr<LiveTrackingUseCaseProtocol> m_liveTrackingUseCase;
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analytics;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::optional<LiveWidgetParams> m_params;
    std::shared_ptr<Page> m_page = std::make_shared<Page>();
};

}  // namespace quorva
