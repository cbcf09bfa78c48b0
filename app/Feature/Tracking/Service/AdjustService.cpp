/*
 * Maps consent onto the attribution client's offline and enabled switches and sends the app's
 * attribution events. initialize sets a switch and then starts the client; updateOptin changes the
 * switches later on. Two events surround the tracking prompt, one before it is requested and one
 * after it is accepted. Links and the device token are passed on to the client.
 */
#include "app/Feature/Tracking/Service/AdjustService.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

AdjustService::AdjustService(std::shared_ptr<platform::AttributionClient> client,
                             std::shared_ptr<const AdjustConfiguration> configuration,
                             std::optional<std::string> identifierForVendor)
    : m_client(std::move(client)),
      m_configuration(std::move(configuration)),
      m_identifierForVendor(std::move(identifierForVendor)) {}

bool AdjustService::initialize(OptinState optinState) {
    DLOG_DEBUG("optin: " + std::string(caseName(optinState)));
    // The environment is deployment data: a build pointed at production must not report to the sandbox.
    platform::AttributionConfig config{m_configuration->token, m_configuration->environment, true};
    // An invalid configuration returns before the client is touched, so no switch is set either.
    if (!config.isValid()) return false;
    // The consent is applied before start, so the switch is already set when the client begins.
    switch (optinState) {
        case OptinState::unknown: m_client->setOfflineMode(true); break;
        case OptinState::optin: m_client->setEnabled(true); break;
        case OptinState::optout: m_client->setEnabled(false); break;
    }
    return m_client->start(config);
}

void AdjustService::updateOptin(OptinState optinState) {
    DLOG_DEBUG("optin: " + std::string(caseName(optinState)));
    switch (optinState) {
        case OptinState::unknown: m_client->setOfflineMode(true); break;
        case OptinState::optin:
            // Offline mode and enabling are separate calls, so the offline mode set for an earlier
            // unknown state has to be lifted here as well.
            m_client->setOfflineMode(false);
            m_client->setEnabled(true);
            break;
        case OptinState::optout: m_client->setEnabled(false); break;
    }
}

void AdjustService::sendAdjustTrackEvent(AdjustEvent event) {
    platform::AttributionEvent attributionEvent{std::string(adjustEventToken(event)), {}};
    if (!platform::AttributionEvent::isValidToken(attributionEvent.token)) return;
    const auto advertisingId = m_client->advertisingIdentifier();
    // Each identifier is added only when there is one; the event goes out without it otherwise.
    if (advertisingId) attributionEvent.addCallbackParameter("idfa", *advertisingId);
    if (m_identifierForVendor) attributionEvent.addCallbackParameter("idfv", *m_identifierForVendor);
    DLOG_DEBUG("adjust event " + attributionEvent.token + ", idfa: " + advertisingId.value_or("nil"));
    m_client->trackEvent(attributionEvent);
}

void AdjustService::requestTrackingAuthorization(std::function<void()> completion) {
    // Read before the request, because the status afterwards no longer tells whether the user had
    // answered earlier. If tracking was already authorized, neither event is sent.
    const bool wasUndetermined =
        m_client->trackingAuthorizationStatus() == platform::TrackingAuthorizationStatus::notDetermined;
    if (wasUndetermined) sendAdjustTrackEvent(AdjustEvent::trackingPopupDisplayed);
    std::weak_ptr<AdjustService> weakSelf = weak_from_this();
    m_client->requestTrackingAuthorization([weakSelf, wasUndetermined, completion = std::move(completion)](
                                               platform::TrackingAuthorizationStatus status) {
        // The callback holds the service weakly: if it is gone when the answer comes, the accepted
        // event is skipped but the completion still runs.
        auto self = weakSelf.lock();
        if (self && wasUndetermined && status == platform::TrackingAuthorizationStatus::authorized) {
            self->sendAdjustTrackEvent(AdjustEvent::trackingAccepted);
        }
        if (completion) completion();
    });
}

std::optional<std::string> AdjustService::convertUniversalLink(const std::string& url) {
    return m_client->convertUniversalLink(url, kUrlScheme);
}

void AdjustService::appWillOpenUrl(const std::string& url) { m_client->appWillOpenUrl(url); }

void AdjustService::setDeviceToken(const std::string& token) { m_client->setDeviceToken(token); }

}  // namespace quorva
