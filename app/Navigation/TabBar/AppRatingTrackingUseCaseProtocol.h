#pragma once

namespace quorva {

// Page views of the rating pop-ins.
class AppRatingTrackingUseCaseProtocol {
public:
    virtual ~AppRatingTrackingUseCaseProtocol() = default;
    // "popup_notation"
    virtual void trackRatingPopupDisplayed() = 0;
    // "vos_suggestions"
    virtual void trackFeedbackPopupDisplayed() = 0;
};

}  // namespace quorva
