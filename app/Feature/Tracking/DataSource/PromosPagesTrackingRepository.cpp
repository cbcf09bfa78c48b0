/*
 * Sends banner impressions and taps as self-promotions. Both public methods go through prepare,
 * which first sets the sport, competition and event as properties on the tracker, then builds the
 * promotion that the caller sends at once.
 */
#include "app/Feature/Tracking/DataSource/PromosPagesTrackingRepository.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

namespace quorva {

PromosPagesTrackingRepository::PromosPagesTrackingRepository(std::shared_ptr<platform::WebAnalyticsTracker> tracker)
    : m_tracker(std::move(tracker)) {}

// Not a pure builder: it also changes the tracker's properties, so each call should be followed
// directly by one send. The tracker must not be null.
platform::WebAnalyticsSelfPromotion PromosPagesTrackingRepository::prepare(const PromoPageTrackingModel& promoPage,
                                                                           const std::optional<std::string>& eventName) {
    std::map<std::string, std::string> properties{{"sport", AnalyticsLabel::cleaned(promoPage.sport)},
                                                  {"competition", AnalyticsLabel::cleaned(promoPage.competition)}};
    // Without an event the key is left out altogether rather than sent blank.
    if (eventName) properties["evenement"] = AnalyticsLabel::cleaned(*eventName);
    m_tracker->setNonPersistentProperties(properties);
    platform::WebAnalyticsSelfPromotion promotion;
    // Presence decides, not content: an event name that is present but empty still gives 6.
    promotion.adId = eventName ? 6 : 5;
    // The title is bracketed, whereas the properties above use the cleaned form.
    promotion.format = AnalyticsLabel::bracketed(promoPage.label);
    return promotion;
}

void PromosPagesTrackingRepository::trackImpression(const PromoPageTrackingModel& promoPage,
                                                    const std::optional<std::string>& eventName) {
    // The argument is evaluated before the send, so the properties are in place when the hit
    // leaves.
    m_tracker->sendSelfPromotionImpression(prepare(promoPage, eventName));
}

void PromosPagesTrackingRepository::trackClick(const PromoPageTrackingModel& promoPage,
                                               const std::optional<std::string>& eventName) {
    m_tracker->sendSelfPromotionTouch(prepare(promoPage, eventName));
}

}  // namespace quorva
