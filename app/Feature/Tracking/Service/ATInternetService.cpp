/*
 * Drives the web-analytics tracker: consent becomes its opt-out flag, and screens, clicks,
 * impressions and events become hits, most labels being folded or bracketed on the way. initialize
 * hands over the delegate and the configuration before it applies the consent, and later consent
 * changes go through the same opt-out call. Technical hits bypass the tracker and go straight to
 * the HTTP transport, so they check the opt-out themselves. The pending campaign id is the one
 * member reassigned after construction, and the mutex guards it alone.
 */
#include "app/Feature/Tracking/Service/ATInternetService.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"
#include "app/Feature/Tracking/Service/CrashlyticsUtils.h"
#include "app/Feature/Tracking/Service/TechnicalHitRecorder.h"
#include "app/Utils/Logging/DLog.h"
#include "platform/core/Url.h"

namespace quorva {

namespace {

std::vector<std::string> foldedAll(const std::vector<std::string>& labels) {
    std::vector<std::string> out;
    out.reserve(labels.size());
    for (const auto& label : labels) out.push_back(AnalyticsLabel::folded(label));
    return out;
}

// One to three chapters are set; any other count sets none.
std::vector<std::string> chaptersToSet(std::vector<std::string> chapters) {
    if (chapters.empty() || chapters.size() > 3) return {};
    return chapters;
}

std::optional<std::string> appVar(const AnalyticsScreenDataModel& screen, AnalyticsAppCustomVar key) {
    const auto found = screen.appCustomVars.find(key);
    if (found == screen.appCustomVars.end()) return std::nullopt;
    return found->second;
}

}  // namespace

ATInternetService::ATInternetService(std::shared_ptr<platform::WebAnalyticsTracker> tracker,
                                     std::shared_ptr<const ATInternetConfiguration> configuration,
                                     ATInternetEnvironment environment,
                                     std::shared_ptr<const platform::ClockProtocol> clock)
    : m_tracker(std::move(tracker)),
      m_configuration(std::move(configuration)),
      m_environment(std::move(environment)),
      m_clock(std::move(clock)) {}

// Any state but optin, unknown included, leaves the tracker opted out. The result is true whatever
// the state, as no step here reports a failure.
bool ATInternetService::initialize(OptinState optinState) {
    DLOG_DEBUG("optin: " + std::string(caseName(optinState)));
    const std::string collectionHost = platform::Url(m_environment.collectUrl).host().value_or("");
    const std::map<std::string, std::string> configuration{
        {"secure", m_configuration->secure},
        {"site", m_configuration->siteId},
        {"log", collectionHost},
        {"logSSL", collectionHost},
        {"identifier", "idfv"},
        {"campaignLifetime", "30"},
        {"sessionBackgroundDuration", "60"},
        {"campaignLastPersistence", "true"},
        {"persistIdentifiedVisitor", "true"},
        {"hashUserId", "false"},
        {"enableBackgroundTask", "false"},
        {"sendHitWhenOptOut", "false"},
    };
    // The tracker gets a weak reference, so the service and the tracker it holds do not keep each
    // other alive. weak_from_this is empty until a shared_ptr owns the service, so this cannot
    // move to the constructor.
    m_tracker->setDelegate(weak_from_this());
    m_tracker->setConfiguration(configuration, false);
    setDoNotTrackEnabled(optinState != OptinState::optin);
    return true;
}

void ATInternetService::updateOptin(OptinState optinState) { setDoNotTrackEnabled(optinState != OptinState::optin); }

void ATInternetService::setDoNotTrackEnabled(bool enabled) {
    DLOG_INFO(enabled ? "setDoNotTrack:YES" : "setDoNotTrack:NO");
    m_tracker->setOptOut(enabled);
}

bool ATInternetService::isDoNotTrackEnabled() const { return m_tracker->isOptedOut(); }

std::optional<std::string> ATInternetService::campaignId() const {
    std::lock_guard lock(m_mutex);
    return m_campaignId;
}

void ATInternetService::setCampaignId(std::optional<std::string> campaignId) {
    std::lock_guard lock(m_mutex);
    m_campaignId = std::move(campaignId);
}

void ATInternetService::toggleDebugger() { m_tracker->toggleDebugger(); }

void ATInternetService::errorDidOccur(const std::string& message) {
    DLOG_WARNING(message);
    // The report goes over the transport and not through the tracker that has just raised the
    // error.
    sendTechnicalHit("sdk::atinternet", 1102);
}

std::optional<std::string> ATInternetService::technicalHitUrl(const std::string& name, std::int64_t code) const {
    if (!m_environment.identifierForVendor) return std::nullopt;
    return TechnicalHitRecorder::hitUrl(m_environment.collectUrl, *m_environment.identifierForVendor,
                                        m_configuration->siteId, name, code);
}

void ATInternetService::sendTechnicalHit(const std::string& name, std::int64_t code) {
    if (m_tracker->isOptedOut()) return;
    const auto url = technicalHitUrl(name, code);
    if (!url || !m_environment.transport) return;
    platform::HttpRequest request;
    request.url = *url;
    request.timeout = std::chrono::seconds(30);
    // The result is dropped: a failed technical hit is neither retried nor reported here.
    m_environment.transport->send(std::move(request), m_environment.queue, [](platform::HttpResult) {});
}

void ATInternetService::sendScreen(const AnalyticsScreenDataModel& screen) {
    const std::vector<std::string> chapters = foldedAll(screen.chapters);
    const std::string name = AnalyticsLabel::folded(screen.name);
    // Recorded before the hit is built and with the full folded chapter list: four chapters all
    // reach this record, while the hit itself then carries none.
    CrashlyticsUtils::setLastScreen(chapters, name, appVar(screen, AnalyticsAppCustomVar::sport),
                                    appVar(screen, AnalyticsAppCustomVar::competition),
                                    appVar(screen, AnalyticsAppCustomVar::event), __FILE__, __LINE__,
                                    m_clock->date());

    // An explicit page type wins over the app variable. With neither, the type is derived further
    // down from the first chapter, or from the name when there are no chapters; a screen with four
    // chapters still uses its first one.
    std::optional<std::string> pageType = screen.pageType;
    if (!pageType) pageType = appVar(screen, AnalyticsAppCustomVar::pageType);

    // The level is set on the tracker and not on the hit, so it has to be in place before
    // sendView.
    m_tracker->setLevel2(screen.level2);
    platform::WebAnalyticsScreen hit;
    hit.name = name;
    hit.siteCustomVars[1] = m_environment.isPhone ? "[mobile]" : "[tablette]";
    if (auto campaign = campaignId()) {
        hit.campaignId = std::move(campaign);
        setCampaignId(std::nullopt);
    }
    hit.siteCustomVars[2] = pageType ? AnalyticsLabel::bracketed(*pageType)
                                     : AnalyticsLabel::derivedPageType(chapters.empty() ? name : chapters.front());
    hit.chapters = chaptersToSet(chapters);
    if (screen.screenCustomVars) {
        // Keys are positions counted from 1, and a value without text leaves a gap: if the second
        // of three has none, only keys 1 and 3 are filled.
        for (std::size_t i = 0; i < screen.screenCustomVars->size(); ++i) {
            if (auto text = AnalyticsLabel::customValueText((*screen.screenCustomVars)[i])) {
                hit.screenCustomVars[static_cast<int>(i) + 1] = *text;
            }
        }
    }
    // Runs after the device and page type entries, so an app variable whose number is 1 or 2
    // replaces the entry set above.
    for (const auto& [variable, value] : screen.appCustomVars) {
        hit.siteCustomVars[static_cast<int>(variable)] = AnalyticsLabel::bracketed(value);
    }
    m_tracker->sendView(hit);
}

void ATInternetService::sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name,
                                  const char* file, int line) {
    // This record gets the chapters and name as the caller passed them; only the gesture's are
    // folded. The file and line are also the caller's, whereas sendScreen records its own.
    CrashlyticsUtils::setLastClick(chapters, name, file, line, m_clock->date());
    m_tracker->setLevel2(level2);
    platform::WebAnalyticsGesture gesture;
    gesture.name = AnalyticsLabel::folded(name);
    gesture.chapters = chaptersToSet(foldedAll(chapters));
    m_tracker->sendNavigation(gesture);
}

void ATInternetService::sendPublisherImpressions(const std::vector<AnalyticsPublisherDataModel>& publishers) {
    // Impressions are gathered in the tracker and sent by one call after the loop, which is made
    // even for an empty list. Optional fields without a value stay unset.
    for (const auto& publisher : publishers) {
        platform::WebAnalyticsPublisher impression;
        impression.campaignId = AnalyticsLabel::bracketed(publisher.campaignId);
        impression.creation = AnalyticsLabel::bracketed(publisher.creation);
        impression.variant = AnalyticsLabel::bracketed(publisher.variant);
        if (publisher.format) impression.format = AnalyticsLabel::bracketed(*publisher.format);
        if (publisher.generalPlacement) impression.generalPlacement = AnalyticsLabel::bracketed(*publisher.generalPlacement);
        if (publisher.detailedPlacement) {
            impression.detailedPlacement = AnalyticsLabel::bracketed(*publisher.detailedPlacement);
        }
        m_tracker->addPublisherImpression(impression);
    }
    m_tracker->sendPublisherImpressions();
}

void ATInternetService::setTrackerProperties(const std::map<std::string, std::string>& properties) {
    m_tracker->setNonPersistentProperties(properties);
}

void ATInternetService::sendEvents(const std::vector<AnalyticsEventDataModel>& events) {
    // All events are added first, so a single dispatch covers the whole list.
    for (const auto& event : events) m_tracker->addEvent(event.name, event.data);
    m_tracker->dispatchEvents();
}

void ATInternetService::sendSelfPromotionClick(std::int64_t adId, const std::string& format,
                                               const std::string& productId) {
    platform::WebAnalyticsSelfPromotion promotion;
    promotion.adId = adId;
    // Only the format is bracketed; the product id goes out as given.
    promotion.format = AnalyticsLabel::bracketed(format);
    promotion.productId = productId;
    m_tracker->sendSelfPromotionTouch(promotion);
}

}  // namespace quorva
