#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickModeWeight.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// What the play-grid presenter asks of its screen.
class TombraSportsPlayGridRootViewProtocol {
public:
    virtual ~TombraSportsPlayGridRootViewProtocol() = default;

    // A whole new record.
    virtual void update(const TombraSportsPlayGridUIModel& data) = 0;
    // Only the line on screen changed.
    virtual void select(const TombraSportsPlayGridUIModel& data) = 0;
    virtual void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) = 0;
    // Presents the loading screen and remembers it.
    virtual void showLoader() = 0;
    virtual bool isShowingLoader() const = 0;
    // Dismisses the remembered loading screen; `completion` runs once it is gone.
    virtual void dismissLoader(std::function<void()> completion) = 0;
    // Presents the weight chooser for a line and remembers it.
    virtual void showQuickPickWeight(const std::string& betId, std::optional<TombraSportsQuickPickModeWeight> weight) = 0;
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction) = 0;
};

}  // namespace quorva
