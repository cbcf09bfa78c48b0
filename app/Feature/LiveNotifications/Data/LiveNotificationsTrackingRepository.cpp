/*
 * Turns screen views and switch changes into analytics events and hands them straight to the data
 * source.
 */
#include "app/Feature/LiveNotifications/Data/LiveNotificationsTrackingRepository.h"

namespace quorva {

void LiveNotificationsTrackingRepository::trackScreen() {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(5, {}, kChapter));
}

void LiveNotificationsTrackingRepository::trackSportScreen(const std::string& sportName) {
    // kChapter moves to the list of chapters and the sport takes its place as the last argument.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(5, {kChapter}, sportName));
}

void LiveNotificationsTrackingRepository::trackToggle(bool isOn) { trackOptinToggle(isOn, {kChapter}); }

void LiveNotificationsTrackingRepository::trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) {
    m_analyticsDataSource->sendClick(chapters, 7, isOn ? "toggle_on" : "toggle_off");
}

}  // namespace quorva
