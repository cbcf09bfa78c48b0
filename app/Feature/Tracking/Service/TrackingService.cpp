/*
 * Creates the tracking vendors from a factory, starts them with the consent state and passes later
 * consent changes on to them. Accessors hand out shared pointers copied under one mutex; one
 * web-analytics object and one batch object each stand behind several interfaces. `initialize` has
 * to run before most accessors give anything, while the Firebase vendor is made on first request,
 * whoever asks first. The advertising identifier is normalised once, at construction.
 */
#include "app/Feature/Tracking/Service/TrackingService.h"

#include <cctype>

namespace quorva {
namespace {

// The identifier in the system's UUID text form (8-4-4-4-12 hexadecimal digits, upper case);
// anything else counts as no identifier.
std::string advertisingUuidText(const std::optional<std::string>& identifier) {
    // 32 hexadecimal digits and 4 dashes: 8 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 12 = 36.
    constexpr std::size_t kLength = 36;
    if (!identifier || identifier->size() != kLength) {
        return TrackingService::kZeroAdvertisingIdentifier;
    }
    std::string text = *identifier;
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: `isxdigit` and `toupper` are undefined for negative values, which a
        // plain `char` above 127 can have.
        const auto c = static_cast<unsigned char>(text[i]);
        if (dash ? c != '-' : !std::isxdigit(c)) {
            return TrackingService::kZeroAdvertisingIdentifier;
        }
        text[i] = static_cast<char>(std::toupper(c));
    }
    return text;
}

}  // namespace

TrackingService::TrackingService(TrackingVendorFactory factory, std::optional<std::string> identifierForVendor,
                                 std::optional<std::string> advertisingIdentifier)
    : m_factory(std::move(factory)),
      m_identifierForVendor(std::move(identifierForVendor)),
      m_advertisingIdentifier(advertisingUuidText(advertisingIdentifier)) {}

std::shared_ptr<AdjustServiceProtocol> TrackingService::adjust() const {
    std::lock_guard lock(m_mutex);
    return m_adjust;
}

std::shared_ptr<ATInternetServiceProtocol> TrackingService::atInternetService() const {
    std::lock_guard lock(m_mutex);
    return m_atInternet;
}

std::shared_ptr<AnalyticsDataSourceProtocol> TrackingService::analyticsDataSource() const {
    std::lock_guard lock(m_mutex);
    return m_atInternet;
}

std::shared_ptr<TechnicalHitSenderProtocol> TrackingService::atInternet() const {
    std::lock_guard lock(m_mutex);
    return m_atInternet;
}

std::shared_ptr<BatchServiceProtocol> TrackingService::batch() const {
    std::lock_guard lock(m_mutex);
    return m_batch;
}

std::shared_ptr<BatchTrackingDataSourceProtocol> TrackingService::batchTrackingDataSource() const {
    std::lock_guard lock(m_mutex);
    return m_batch;
}

std::shared_ptr<FirebaseAnalyticsServiceProtocol> TrackingService::firebaseAnalyticsService() {
    // The factory runs with the mutex held, so two callers can't create two instances. It must not
    // call back into this service's locking accessors, since the mutex is not recursive.
    std::lock_guard lock(m_mutex);
    if (!m_firebaseAnalytics) m_firebaseAnalytics = m_factory.makeFirebaseAnalytics();
    return m_firebaseAnalytics;
}

void TrackingService::initialize(const VendorOptinStates& optinStates) {
    {
        // The lock ends with this block: the vendors' own set-up runs outside it and
        // `firebaseAnalyticsService()` below locks again, which would deadlock if it were still
        // held.
        std::lock_guard lock(m_mutex);
        if (!m_adjust) m_adjust = m_factory.makeAdjust();
        if (!m_atInternet) m_atInternet = m_factory.makeAtInternet();
        if (!m_batch) m_batch = m_factory.makeBatch();
    }
    const bool adjustConfigured = m_adjust->initialize(optinStates.adjust);
    // Sent before the web-analytics service is set up: it leaves only if the client's
    // opt-out is already off at this point.
    if (!adjustConfigured) m_atInternet->sendTechnicalHit("sdk::adjust", 1103);
    m_atInternet->initialize(optinStates.atInternet);
    m_batch->initialize(optinStates.batch);
    firebaseAnalyticsService()->initialize(optinStates.firebaseAnalytics);

    auto connector = std::make_shared<BatchAtInternetCustomConnector>(m_factory.defaultTracker);
    // The weak pointer keeps the connector from owning this service. It is empty unless a
    // `shared_ptr` already owns the service, so this can't be done in the constructor.
    connector->setDelegate(weak_from_this());
    m_batch->client()->addEventDispatcher(connector);
}

void TrackingService::updateOptin(const VendorOptinStates& optinStates) {
    // Vendors not created yet are skipped; they get their consent state from `initialize`.
    // Firebase is the exception below: it is created if needed.
    if (auto vendor = adjust()) vendor->updateOptin(optinStates.adjust);
    if (auto vendor = atInternetService()) vendor->updateOptin(optinStates.atInternet);
    if (auto vendor = batch()) vendor->updateOptin(optinStates.batch);
    firebaseAnalyticsService()->updateOptin(optinStates.firebaseAnalytics);
}

}  // namespace quorva
