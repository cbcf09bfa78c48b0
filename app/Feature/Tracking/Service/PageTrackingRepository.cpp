/*
 * Reports a page visit to the web analytics, then to the push service if there is one.
 */
#include "app/Feature/Tracking/Service/PageTrackingRepository.h"

namespace quorva {

void PageTrackingRepository::trackPageVisit(const AnalyticsScreenDataModel& screen, const std::string& visitedPage) {
    // Used without a null check, unlike the push source.
    m_analyticsDataSource->sendScreen(screen);
    trackPushEvent("visited_page", visitedPage);
}

void PageTrackingRepository::trackPushEvent(const std::string& name, const std::string& label) {
    if (m_batchDataSource) m_batchDataSource->trackEvent(name, label);
}

}  // namespace quorva
