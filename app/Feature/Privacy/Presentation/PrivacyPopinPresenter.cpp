/*
 * Turns the pop-in's buttons and links into saved consents or navigation. Accepting and the reject
 * link both end in answer(), which saves and then closes; configuring and the two page links leave
 * the pop-in open and ask the coordinator for a screen. Without a coordinator, answers are still
 * saved but nothing closes or opens.
 */
#include "app/Feature/Privacy/Presentation/PrivacyPopinPresenter.h"

#include "app/Feature/Privacy/Presentation/PrivacyLinks.h"

namespace quorva {

PrivacyPopinPresenter::PrivacyPopinPresenter(std::shared_ptr<PrivacyUseCaseProtocol> privacyUseCase,
                                             std::shared_ptr<TagCommanderServiceProtocol> tagCommanderService)
    : m_privacyUseCase(std::move(privacyUseCase)), m_tagCommanderService(std::move(tagCommanderService)) {}

void PrivacyPopinPresenter::viewWillAppear() { m_tagCommanderService->viewBanner(); }

void PrivacyPopinPresenter::acceptAll() { answer(OptinState::optin, ConsentAction::acceptAll); }

void PrivacyPopinPresenter::configure() {
    if (m_coordinator) m_coordinator->navigate(PrivacyDestination::manageCookies);
}

void PrivacyPopinPresenter::didTapLink(const platform::Url& url) {
    if (PrivacyLinks::isLink(url, PrivacyLinks::rejectAll())) return answer(OptinState::optout, ConsentAction::rejectAll);
    PrivacyDestination destination;
    if (PrivacyLinks::isLink(url, PrivacyLinks::partners())) {
        destination = PrivacyDestination::partners;
    } else if (PrivacyLinks::isLink(url, PrivacyLinks::privateLifeCharter())) {
        destination = PrivacyDestination::privateLifeCharter;
    } else {
        // An unknown address is ignored: no navigation and no tracking call.
        return;
    }
    if (m_coordinator) m_coordinator->navigate(destination);
    m_tagCommanderService->viewPrivacyPoliciesFromBanner();
}

void PrivacyPopinPresenter::answer(OptinState state, ConsentAction action) {
    // Saved before closing, so the answer is already recorded when the dismissal's follow-up work
    // runs.
    m_privacyUseCase->saveConsent(PrivacyOptins::all(state), ConsentSource::popin, action);
    // Held for the call: dismissing may release the last other owner of the coordinator.
    if (const auto coordinator = m_coordinator) coordinator->dismiss();
}

}  // namespace quorva
