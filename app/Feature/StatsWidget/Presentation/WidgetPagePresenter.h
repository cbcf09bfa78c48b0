#pragma once

#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenterProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// What the statistics and live-tracking presenters share: the page held without owning it, the
// loader shown before a load and hidden a moment after the widget shows or the load fails, and
// the unavailable state.
class WidgetPagePresenter : public virtual StatsWidgetPresenterProtocol {
public:
    static constexpr double kLoaderHideDelaySeconds = 0.3;

    explicit WidgetPagePresenter(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    ~WidgetPagePresenter() override;

    void setView(StatsWidgetViewProtocol* view) override { m_page->view = view; }
    StatsWidgetViewProtocol* view() const override { return m_page->view; }
    void onWidgetDisplayed() override { hideLoaderLater(); }
    // A failure reported after the widget showed changes nothing the player sees.
    void onPageLoadFailed(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;

protected:
    void startLoading();
    void hideLoaderLater();
    void showNetworkError(const std::string& message);
    void showUnavailable(const std::string& message);

private:
    // The page as the delayed hiding sees it: gone once the page or the presenter is.
    struct Page {
        StatsWidgetViewProtocol* view = nullptr;
    };

    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<Page> m_page = std::make_shared<Page>();
};

}  // namespace quorva
