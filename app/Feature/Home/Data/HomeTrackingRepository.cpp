/*
 * Supplies the fixed page and click names of the home's hits and passes them to the page tracking
 * base or the analytics data source.
 */
#include "app/Feature/Home/Data/HomeTrackingRepository.h"

namespace quorva {

void HomeTrackingRepository::trackScreen(HomeDarkModeTracking darkMode) {
    AnalyticsScreenDataModel screen(1, {"homepage"}, "homepage");
    // Set before the visit is sent, since the screen carries it: a stored dark choice goes out as
    // "mode_sombre".
    screen.appCustomVars[AnalyticsAppCustomVar::darkMode] = trackingText(darkMode);
    trackPageVisit(screen, "accueil");
}

void HomeTrackingRepository::trackSelfPromotion(std::int64_t adId, const std::string& format,
                                                const std::string& productId) {
    m_analyticsDataSource->sendSelfPromotionClick(adId, format, productId);
}

void HomeTrackingRepository::trackFavoriteEventsClick() {
    m_analyticsDataSource->sendClick({"ouverture_mes_favoris"}, 7, "homepage");
}

}  // namespace quorva
