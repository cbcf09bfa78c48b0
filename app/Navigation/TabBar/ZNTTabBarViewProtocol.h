#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// A message pop-in with one or two buttons whose actions run after it is dismissed.
struct TabBarErrorAlert {
    std::string title;
    std::string message;
    std::string primaryTitle;
    std::function<void()> primaryAction;
    std::optional<std::string> secondaryTitle;
    std::function<void()> secondaryAction;
};

// The tab bar controller as its presenter sees it.
class ZNTTabBarViewProtocol {
public:
    virtual ~ZNTTabBarViewProtocol() = default;
    // The three-answer rating question.
    virtual void showAppRatingPopup() = 0;
    // The platform's in-app review request.
    virtual void requestReview() = 0;
    // The written-feedback pop-in; its answers come back to the presenter.
    virtual void showAppRatingFeedbackAlert() = 0;
    virtual void showObsolescenceAlert() = 0;
    virtual void showErrorAlert(const TabBarErrorAlert& alert) = 0;
};

}  // namespace quorva
