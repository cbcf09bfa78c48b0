#pragma once

namespace quorva {

// The hits of the rating flow, all in the "notation" chapter of section 5.
class AppRatingTrackingRepositoryProtocol {
public:
    virtual ~AppRatingTrackingRepositoryProtocol() = default;
    // Screens "popup_notation" and "vos_suggestions".
    virtual void trackRatingPopupDisplayed() = 0;
    virtual void trackSuggestionsDisplayed() = 0;
    // Clicks "oui", "non", "plus_tard", "annuler" and "envoyer".
    virtual void trackYesClick() = 0;
    virtual void trackNoClick() = 0;
    virtual void trackLaterClick() = 0;
    virtual void trackCancelClick() = 0;
    virtual void trackSendClick() = 0;
};

}  // namespace quorva
