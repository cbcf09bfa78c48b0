/*
 * Plays four roles at once for the tab bar's presenter: rating tracking, e-mail, KOW tracking and
 * routing. All overrides append to the same vector, so the order between roles can be checked too,
 * for instance an e-mail against the click before it. That holds only if the test passes one and
 * the same object for each role; separate instances would split the sequence.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingTrackingUseCaseProtocol.h"
#include "app/Utils/Email/EmailServiceProtocol.h"
#include "app/Utils/Navigation/KOWTrackingUseCaseProtocol.h"
#include "app/Navigation/TabBar/TabBarCoordinatorProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// What the tab bar's presenter sends out (page views, e-mails, routes), each as one line of
// text in order, so a test reads one sequence.
class RecordingTabBarEffects final : public AppRatingTrackingUseCaseProtocol,
                                     public EmailServiceProtocol,
                                     public KOWTrackingUseCaseProtocol,
                                     public TabBarCoordinatorProtocol {
public:
    void trackRatingPopupDisplayed() override { effects.push_back("page popup_notation"); }
    void trackSuggestionsDisplayed() override { effects.push_back("page vos_suggestions"); }
    void trackYesClick() override { effects.push_back("click oui"); }
    void trackNoClick() override { effects.push_back("click non"); }
    void trackLaterClick() override { effects.push_back("click plus_tard"); }
    void trackCancelClick() override { effects.push_back("click annuler"); }
    void trackSendClick() override { effects.push_back("click envoyer"); }
    // The body comes first, in brackets, so its end stays visible next to the subject; an empty
    // body gives "email [] " followed by the subject.
    void sendEmail(const std::string& body, const std::string& subject) override {
        effects.push_back("email [" + body + "] " + subject);
    }
    // The "kow" prefix separates these lines from the rating ones, which also use "page" and
    // "click".
    void trackImportSuccess() override { effects.push_back("kow page importation_reussie"); }
    void trackPopupClick(const std::string& buttonTitle) override { effects.push_back("kow click " + buttonTitle); }
    void trackError(const std::string& message) override { effects.push_back("kow error page " + message); }
    void trackErrorPopupClick(const std::string& errorText, const std::string& buttonTitle) override {
        // The slash marks where the error text ends and the button title starts, as both may
        // contain spaces.
        effects.push_back("kow error click " + errorText + " / " + buttonTitle);
    }
    void navigateToHome() override { effects.push_back("navigate home"); }
    void navigateToKowPage() override { effects.push_back("navigate kowPage"); }

    std::vector<std::string> effects;
};

}  // namespace quorva::test
