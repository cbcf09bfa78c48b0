#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetTrackingRepositoryProtocol.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class StatsWidgetPresenterProtocol {
public:
    virtual ~StatsWidgetPresenterProtocol() = default;
    virtual void setView(StatsWidgetViewProtocol* view) = 0;
    virtual StatsWidgetViewProtocol* view() const = 0;
    virtual void onViewWillAppear(StatsWidgetViewState viewState, WidgetType widgetType,
                                  const WidgetTrackingInfo& trackingInfo) = 0;
    virtual void onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) = 0;
    virtual void onWidgetDisplayed() = 0;
    virtual void onRetry(const WidgetTrackingInfo& trackingInfo) = 0;
    // The page itself failed to load: the network error with its retry, never an endless loader.
    virtual void onPageLoadFailed(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) = 0;
    // The bundle has no usable template or the page's values were refused: nothing can load.
    virtual void onTemplateUnavailable(WidgetType widgetType, const std::string& reason) = 0;
    // Whether the backend can be reached before a load; a page without a check loads.
    virtual bool isNetworkReachable() const { return true; }
};

// One statistics page: whether to load it, its loader, its error and unavailable views.
class StatsWidgetPresenter final : public StatsWidgetPresenterProtocol {
public:
    static constexpr double kLoaderHideDelaySeconds = 0.3;

    StatsWidgetPresenter(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                         std::shared_ptr<StatsWidgetTrackingRepositoryProtocol> trackingRepository,
                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                         std::function<bool()> isReachable = {});
    ~StatsWidgetPresenter() override;

    bool isNetworkReachable() const override { return !m_isReachable || m_isReachable(); }

    void setView(StatsWidgetViewProtocol* view) override { m_page->view = view; }
    StatsWidgetViewProtocol* view() const override { return m_page->view; }

    void onViewWillAppear(StatsWidgetViewState viewState, WidgetType widgetType,
                          const WidgetTrackingInfo& trackingInfo) override;
    void onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;
    void onWidgetDisplayed() override;
    void onRetry(const WidgetTrackingInfo& trackingInfo) override;
    void onPageLoadFailed(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;
    void onTemplateUnavailable(WidgetType widgetType, const std::string& reason) override;

private:
    // The page as the delayed loader hiding sees it: gone once the page or presenter is.
    struct Page {
        StatsWidgetViewProtocol* view = nullptr;
    };

    void startLoading();
    void hideLoaderLater();
    static std::string unavailableMessage(WidgetType type);

    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<StatsWidgetTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::function<bool()> m_isReachable;
    std::shared_ptr<Page> m_page = std::make_shared<Page>();
};

}  // namespace quorva
