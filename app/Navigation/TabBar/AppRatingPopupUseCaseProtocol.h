#pragma once

namespace quorva {

// When to propose the app rating, as far as the tab bar asks.
class AppRatingPopupUseCaseProtocol {
public:
    virtual ~AppRatingPopupUseCaseProtocol() = default;
    virtual bool shouldShowRatingPopup() const = 0;
    // Resets the session count, the last won bet and the date of the last proposal.
    virtual void didShowRatingPopup() = 0;
};

}  // namespace quorva
