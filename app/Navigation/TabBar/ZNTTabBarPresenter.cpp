/*
 * Decides which pop-ins the tab bar shows and records the player's answers. The appearance of the
 * tab bar and the closing of the bet-slip area both lead to the same rating check, and the
 * player's answers return through the didTap and didSend methods. A winnings-transfer link is
 * checked first, then ends in either the success or the error pop-in. The view may be detached at
 * any moment, so it is tested before each use, while the tracking calls run with or without it.
 */
#include "app/Navigation/TabBar/ZNTTabBarPresenter.h"

#include "app/Navigation/SettingLinkPolicy.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

ZNTTabBarPresenter::ZNTTabBarPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// Shared by viewDidAppear and dematDidClose. Since the use case is told of the showing at once,
// the second trigger asks it again with that showing already recorded.
void ZNTTabBarPresenter::runRatingCheck() {
    if (!m_dependencies.appRatingUseCase->shouldShowRatingPopup()) return;
    // Reset before the player answers, so a closed app does not ask again at once.
    m_dependencies.appRatingUseCase->didShowRatingPopup();
    if (m_view) m_view->showAppRatingPopup();
    m_dependencies.appRatingTrackingUseCase->trackRatingPopupDisplayed();
}

void ZNTTabBarPresenter::viewDidAppear() {
    runRatingCheck();
    // This check does not depend on the rating one: a single appearance can request the rating
    // question first and this alert right after it.
    if (m_dependencies.obsolescenceUseCase->shouldShowObsolescenceAlert() && m_view) m_view->showObsolescenceAlert();
}

void ZNTTabBarPresenter::dematDidClose() { runRatingCheck(); }

void ZNTTabBarPresenter::didTapRatingYes() {
    if (m_view) m_view->requestReview();
    m_dependencies.appRatingTrackingUseCase->trackYesClick();
}

void ZNTTabBarPresenter::didTapRatingNo() {
    if (m_view) m_view->showAppRatingFeedbackAlert();
    m_dependencies.appRatingTrackingUseCase->trackSuggestionsDisplayed();
    m_dependencies.appRatingTrackingUseCase->trackNoClick();
}

void ZNTTabBarPresenter::didTapRatingLater() { m_dependencies.appRatingTrackingUseCase->trackLaterClick(); }

void ZNTTabBarPresenter::didTapFeedbackCancel() { m_dependencies.appRatingTrackingUseCase->trackCancelClick(); }

void ZNTTabBarPresenter::didSendFeedback(const std::string& text) {
    m_dependencies.emailService->sendEmail(text, R::string::appRating::emailSubject());
    m_dependencies.appRatingTrackingUseCase->trackSendClick();
}

void ZNTTabBarPresenter::handleKowletLink(const std::string& url) {
    // Only an https address on an allowed host may become the page; anything else leaves the
    // stored address as it was and shows the error.
    const auto& configuration = *m_dependencies.configurationUseCase;
    auto parsed = platform::Url::fromString(url);
    // The three conditions are read left to right, so a disabled feature or a text that does not
    // parse is turned down before the host is compared with the allowlist.
    if (configuration.isKowletEnabled() && parsed && isHttpsOnAllowedHost(url, configuration.webviewAllowlist())) {
        m_dependencies.kowUseCase->setKowUrl(std::move(parsed));
        showKowletPopup();
        return;
    }
    // The move to the home tab is asked for before the error pop-in. A coordinator that is gone
    // skips only the move; the error is still shown and tracked.
    if (auto coordinator = m_coordinator.lock()) coordinator->navigateToHome();
    showKowletErrorPopup();
}

void ZNTTabBarPresenter::showKowletPopup() {
    if (m_view) {
        // The view receives these actions and may run them much later, so they hold the presenter
        // weakly. The cancel action needs only the tracking use case and shares ownership of it,
        // so that click is counted even if the presenter is gone by then.
        std::weak_ptr<ZNTTabBarPresenter> weakSelf = weak_from_this();
        auto tracking = m_dependencies.kowTrackingUseCase;
        m_view->showErrorAlert({
            R::string::kow::popupTitle(),
            R::string::kow::popupText(),
            R::string::kow::popupGo(),
            [weakSelf] {
                auto self = weakSelf.lock();
                if (!self) return;
                if (auto coordinator = self->m_coordinator.lock()) coordinator->navigateToKowPage();
                self->m_dependencies.kowTrackingUseCase->trackPopupClick(R::string::kow::popupGo());
            },
            R::string::kow::popupCancel(),
            [tracking] { tracking->trackPopupClick(R::string::kow::popupCancel()); },
        });
    }
    // Outside the view test, because the address has been stored by the time handleKowletLink gets
    // here, whether or not a pop-in could be shown.
    m_dependencies.kowTrackingUseCase->trackImportSuccess();
}

void ZNTTabBarPresenter::showKowletErrorPopup() {
    if (m_view) {
        auto tracking = m_dependencies.kowTrackingUseCase;
        m_view->showErrorAlert({
            R::string::kow::errorTitle(),
            R::string::kow::errorText(),
            R::string::kow::popupCancel(),
            [tracking] { tracking->trackErrorPopupClick(R::string::kow::errorText(), R::string::kow::popupCancel()); },
            std::nullopt,
            {},
        });
    }
    m_dependencies.kowTrackingUseCase->trackError(R::string::kow::errorText());
}

}  // namespace quorva
