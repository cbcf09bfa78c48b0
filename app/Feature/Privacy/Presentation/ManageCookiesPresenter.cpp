/*
 * Fills the cookie settings screen and saves what the player chooses there. Each way of answering
 * goes through the privacy use case, then closes the screen through the coordinator: at once after
 * validate, after a delay when everything is accepted or rejected. View and coordinator may both
 * be absent, and the choice is saved all the same.
 */
#include "app/Feature/Privacy/Presentation/ManageCookiesPresenter.h"

#include "app/Feature/Privacy/Presentation/PrivacyLinks.h"

#include <chrono>

namespace quorva {

namespace {

// A switch has two positions, so an answer given here is never saved as unknown.
OptinState stateOf(bool isOn) { return isOn ? OptinState::optin : OptinState::optout; }

}  // namespace

ManageCookiesPresenter::ManageCookiesPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

void ManageCookiesPresenter::viewDidLoad() {
    if (!m_view) return;
    // An answer no longer valid reads as four unknown states: every switch off.
    const PrivacyOptins optins = m_dependencies.privacyUseCase->getOptins();
    // The order is audience measure, ad optimization, push adaptation; the last argument is false
    // here and true when setAllConsents moves the switches.
    m_view->showSwitches({optins.audienceMeasure == OptinState::optin, optins.adOptimization == OptinState::optin,
                          optins.pushAdaptation == OptinState::optin},
                         false);
    m_view->showConsumerIdentifier(m_dependencies.tagCommanderService->privacyUserId().value_or(""));
    // The reader function itself may be unset, which shows the same empty text as a missing
    // identifier.
    const auto installation = m_dependencies.batchInstallationId ? m_dependencies.batchInstallationId() : std::nullopt;
    m_view->showBatchIdentifier(installation.value_or(""));
}

void ManageCookiesPresenter::viewWillAppear() { m_dependencies.tagCommanderService->viewPrivacyCenter(); }

void ManageCookiesPresenter::validate(bool isTrackingOn, bool isOptimizeAdsOn, bool isPushOn) {
    PrivacyOptins optins;
    optins.audienceMeasure = stateOf(isTrackingOn);
    optins.pushAdaptation = stateOf(isPushOn);
    optins.adOptimization = stateOf(isOptimizeAdsOn);
    // No switch asks for it: a saved choice never accepts it.
    optins.experiencePersonalization = OptinState::optout;
    m_dependencies.privacyUseCase->saveConsent(optins, ConsentSource::privacyCenter, ConsentAction::save);
    if (const auto coordinator = m_coordinator.lock()) coordinator->dismiss();
}

void ManageCookiesPresenter::setAllConsents(bool accepted) {
    if (m_view) m_view->showSwitches({accepted, accepted, accepted}, true);
    // Unlike validate, this gives the same state to all categories, including the one without a
    // switch.
    m_dependencies.privacyUseCase->saveConsent(PrivacyOptins::all(stateOf(accepted)), ConsentSource::privacyCenter,
                                               accepted ? ConsentAction::acceptAll : ConsentAction::rejectAll);
    // The player sees the switches move before the screen goes.
    const auto& queue = m_dependencies.mainQueue;
    // The delay is a fractional number of seconds, such as 0.5, and has to be cast to the queue's
    // own duration type.
    const auto delay = std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(m_dependencies.goBackDelayInSeconds));
    // Weak, so a presenter released during the delay is not kept alive and the dismissal is
    // dropped.
    queue->asyncAfter(queue->now() + delay, [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto coordinator = self->m_coordinator.lock()) coordinator->dismiss();
    });
}

void ManageCookiesPresenter::didTapLink(const platform::Url& url) {
    const auto coordinator = m_coordinator.lock();
    // The visit is reported even when no coordinator is there to navigate; a URL matching neither
    // link is ignored.
    if (PrivacyLinks::isLink(url, PrivacyLinks::privateLifeCharter())) {
        if (coordinator) coordinator->navigate(PrivacyDestination::privateLifeCharter);
        m_dependencies.tagCommanderService->viewPrivacyPoliciesFromPrivacyCenter();
    } else if (PrivacyLinks::isLink(url, PrivacyLinks::partners())) {
        if (coordinator) coordinator->navigate(PrivacyDestination::partners);
        m_dependencies.tagCommanderService->viewVendorScreen();
    }
}

}  // namespace quorva
