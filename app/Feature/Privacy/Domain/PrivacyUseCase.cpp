/*
 * Decides whether the stored consent still holds, and passes the resulting states to the tracking
 * vendors and the live notifications. Reads go through hasValidConsent first, so an outdated
 * answer counts as unknown everywhere. Saving records the answer and its version before applying
 * it, and the permission requests run one after the other.
 */
#include "app/Feature/Privacy/Domain/PrivacyUseCase.h"

#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "app/Utils/Helpers/IOSVersion.h"

#include <map>

namespace quorva {

PrivacyUseCase::PrivacyUseCase(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// Three conditions must hold: a version is stored, it equals the configured one, and the consent
// service does not ask to show its privacy center. With "2" stored and "3" configured, the player
// has to answer again.
bool PrivacyUseCase::hasValidConsent() const {
    const auto stored = m_dependencies.privacyRepository->consentVersion();
    if (!stored) return false;
    if (*stored != m_dependencies.tagCommanderConfiguration().consentVersion) return false;
    return !m_dependencies.tagCommanderService->shouldDisplayPrivacyCenter();
}

PrivacyOptins PrivacyUseCase::getOptins() const {
    if (!hasValidConsent()) return PrivacyOptins::all(OptinState::unknown);
    const auto accepted = m_dependencies.tagCommanderService->acceptedCategories();
    // Starts from a refusal, so a category missing from the accepted list reads as optout, not
    // unknown.
    PrivacyOptins optins = PrivacyOptins::all(OptinState::optout);
    for (const auto category : accepted) optins.setState(category, OptinState::optin);
    return optins;
}

void PrivacyUseCase::saveConsent(const PrivacyOptins& optins, ConsentSource source, ConsentAction action) {
    std::map<PrivacyCategory, bool> consent;
    // Only optin counts as accepted; unknown is saved as false, like optout.
    for (const auto category : kAllPrivacyCategories) consent[category] = optins.state(category) == OptinState::optin;
    m_dependencies.tagCommanderService->saveConsent(consent, source, action);
    // Without this the version check in hasValidConsent would fail and the new answer would read
    // as unknown.
    m_dependencies.privacyRepository->setConsentVersion(m_dependencies.tagCommanderConfiguration().consentVersion);
    m_dependencies.trackingService->updateOptin(OptinsMapping::map(optins));
    m_dependencies.liveNotificationsInitializerUseCase->setup(optins.pushAdaptation);
}

void PrivacyUseCase::initializeTracking() {
    const PrivacyOptins optins = getOptins();
    m_dependencies.trackingService->initialize(OptinsMapping::map(optins));
    m_dependencies.liveNotificationsInitializerUseCase->setup(optins.pushAdaptation);
}

void PrivacyUseCase::updateTracking() {
    const PrivacyOptins optins = getOptins();
    m_dependencies.trackingService->updateOptin(OptinsMapping::map(optins));
    m_dependencies.liveNotificationsInitializerUseCase->setup(optins.pushAdaptation);
}

void PrivacyUseCase::requestPermissions(std::function<void()> completion) {
    const PrivacyOptins optins = getOptins();
    // Experience personalization is left out: accepting it alone does not lead to the tracking
    // prompt.
    const bool allowsTracking = optins.audienceMeasure == OptinState::optin ||
                                optins.pushAdaptation == OptinState::optin ||
                                optins.adOptimization == OptinState::optin;
    const bool systemAsks = IOSVersion::isSystemVersionAtLeast(m_dependencies.systemVersion, "14.5");
    const bool popupEnabled = systemAsks && m_dependencies.configurationUseCase->isPrivacyTrackingAuthPopupEnabled();
    auto adjust = m_dependencies.trackingService->adjust();
    if (popupEnabled && allowsTracking && adjust) {
        // The callback holds the use case weakly, so a pending prompt does not keep it alive.
        std::weak_ptr<PrivacyUseCase> weakSelf = weak_from_this();
        adjust->requestTrackingAuthorization([weakSelf, completion = std::move(completion)]() mutable {
            auto self = weakSelf.lock();
            if (!self) return;
            self->requestNotificationPermission(std::move(completion));
        });
        // The completion was moved into the callback, so it must not be used again below.
        return;
    }
    requestNotificationPermission(std::move(completion));
}

void PrivacyUseCase::requestNotificationPermission(std::function<void()> completion) {
    auto notifications = m_dependencies.notificationAuthorization;
    auto mainQueue = m_dependencies.mainQueue;
    // The answer is ignored: registration follows whether or not permission was granted. The
    // captures are shared pointers, so this works even after the use case is gone.
    notifications->requestAuthorization([notifications, mainQueue](bool) {
        mainQueue->async([notifications] { notifications->registerForRemoteNotifications(); });
    });
    // Runs without waiting for the player's answer to the notification request.
    if (completion) completion();
}

}  // namespace quorva
