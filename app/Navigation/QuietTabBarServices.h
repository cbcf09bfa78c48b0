#pragma once

#include "app/Navigation/TabBar/ZNTTabBarPresenter.h"

#include <string>
#include <vector>

namespace quorva {

// What the tab bar's presenter needs and the desktop does not provide yet: no rating
// proposal, no obsolescence alert, no tracking; a feedback mail is only logged.
class QuietTabBarServices final : public AppRatingPopupUseCaseProtocol,
                                  public AppRatingTrackingUseCaseProtocol,
                                  public EmailServiceProtocol,
                                  public ObsolescenceUseCaseProtocol,
                                  public KOWTrackingUseCaseProtocol,
                                  public TabBarClickTrackingProtocol {
public:
    // Fills the collaborators left empty (configuration and address excepted) with quiet ones.
    static ZNTTabBarPresenter::Dependencies fillIn(ZNTTabBarPresenter::Dependencies dependencies);

    bool shouldShowRatingPopup() const override { return false; }
    void didShowRatingPopup() override {}
    void trackRatingPopupDisplayed() override {}
    void trackFeedbackPopupDisplayed() override {}
    void sendEmail(const std::string& body, const std::string& subject) override;
    bool shouldShowObsolescenceAlert() override { return false; }
    void trackImportSuccess() override {}
    void trackPopupClick(const std::string&) override {}
    void trackErrorPage(const std::string&) override {}
    void trackErrorPopupClick(const std::string&, const std::string&) override {}
    void sendClick(const std::vector<std::string>&, int, const std::string&) override {}
};

}  // namespace quorva
