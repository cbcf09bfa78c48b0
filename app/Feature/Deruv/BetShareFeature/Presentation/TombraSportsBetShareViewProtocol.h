#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareUIModel.h"

#include <string>

namespace quorva {

// The pool-game share screen as its presenter sees it; called on the main thread.
class TombraSportsBetShareViewProtocol {
public:
    virtual ~TombraSportsBetShareViewProtocol() = default;
    virtual void display(const TombraSportsBetShareUIModel& model) = 0;
    // Renders the ticket into a picture and offers it to the share panel.
    virtual void shareScreenshot() = 0;
    // An alert with one button that only closes it.
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle) = 0;
};

}  // namespace quorva
