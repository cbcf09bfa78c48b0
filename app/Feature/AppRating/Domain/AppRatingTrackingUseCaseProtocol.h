#pragma once

namespace quorva {

// The hits of the rating flow, as the tab bar sends them.
class AppRatingTrackingUseCaseProtocol {
public:
    virtual ~AppRatingTrackingUseCaseProtocol() = default;
    // "popup_notation", "vos_suggestions"
    virtual void trackRatingPopupDisplayed() = 0;
    virtual void trackSuggestionsDisplayed() = 0;
    // "oui", "non", "plus_tard", "annuler", "envoyer"
    virtual void trackYesClick() = 0;
    virtual void trackNoClick() = 0;
    virtual void trackLaterClick() = 0;
    virtual void trackCancelClick() = 0;
    virtual void trackSendClick() = 0;
};

}  // namespace quorva
