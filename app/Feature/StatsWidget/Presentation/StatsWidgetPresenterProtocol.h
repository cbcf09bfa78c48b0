#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewProtocol.h"
#include "app/Feature/StatsWidget/Presentation/WidgetTemplate.h"

#include <optional>
#include <string>

namespace quorva {

// What a widget page (statistics or live tracking) asks of its presenter.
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
    // The template and the checked values of the page's widget, or none with the reason.
    virtual std::optional<WidgetTemplate::Page> templatePage(const WidgetParams& params, std::string* refused) const {
        const auto values = WidgetTemplate::statsValues(params, refused);
        if (!values) return std::nullopt;
        return WidgetTemplate::Page{WidgetTemplate::kStatsFolder, *values};
    }
};

}  // namespace quorva
