#pragma once

#include <string>

namespace quorva {

// Who takes the feedback pop-in's answers (the tab bar).
class AppRatingFeedbackAlertViewDelegate {
public:
    virtual ~AppRatingFeedbackAlertViewDelegate() = default;
    // The typed text, empty included: the player chose to send.
    virtual void sendFeedback(const std::string& text) = 0;
    virtual void cancelFeedback() = 0;
};

}  // namespace quorva
