#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareUIModel.h"

#include <string>

namespace quorva {

// The share screen as its presenter sees it; called on the main thread.
class BetShareViewProtocol {
public:
    virtual ~BetShareViewProtocol() = default;
    virtual void display(const BetShareUIModel& model) = 0;
    // Renders the ticket into a picture and offers it to the share panel.
    virtual void shareScreenshot() = 0;
    // An alert with one button that only closes it.
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle) = 0;
};

}  // namespace quorva
