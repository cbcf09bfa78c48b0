#pragma once

#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewState.h"

#include <string>

namespace quorva {

// What a statistics page (or the live-tracking page) can be told by its presenter.
class StatsWidgetViewProtocol {
public:
    virtual ~StatsWidgetViewProtocol() = default;
    virtual StatsWidgetViewState viewState() const = 0;
    virtual void setViewState(StatsWidgetViewState state) = 0;
    virtual void removeErrorView() = 0;
    virtual bool isShowingLoadingView() const = 0;
    virtual void showLoadingView() = 0;
    virtual void hideLoadingView() = 0;
    virtual void loadWidget() = 0;
    virtual void showNetworkError(const std::string& message) = 0;
    // The unavailable view: a message, no button.
    virtual void showUnavailable(const std::string& message) = 0;
};

}  // namespace quorva
