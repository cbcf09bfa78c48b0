#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the estimator's grid presenter asks of its screen.
class TombraSportsReportEstimGridViewProtocol {
public:
    virtual ~TombraSportsReportEstimGridViewProtocol() = default;

    virtual void showDraft(const TombraSportsReportEstimGridDraftUIModel& draft) = 0;
    virtual void setHeader(const std::string& title, const std::string& subtitle) = 0;
    // The play button is offered on open grids only; the table leaves room for it.
    virtual void setPlayButton(bool isHidden, bool isEnabled, int bottomInset) = 0;
    virtual void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) = 0;
    virtual void showLoader() = 0;
    virtual bool isShowingLoader() const = 0;
    virtual void dismissLoader(std::function<void()> completion) = 0;
    // The estimate's rows; an empty list is an answer too.
    virtual void showReports(const std::vector<TombraSportsReportUIModel>& reports) = 0;
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction, const std::optional<std::string>& secondaryTitle) = 0;
};

}  // namespace quorva
