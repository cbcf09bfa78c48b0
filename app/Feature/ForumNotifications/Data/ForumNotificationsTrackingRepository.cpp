/*
 * Turns the two reports of the forum-notification screen into analytics calls, a screen view and a
 * click, both carrying kPage.
 */
#include "app/Feature/ForumNotifications/Data/ForumNotificationsTrackingRepository.h"

namespace quorva {

void ForumNotificationsTrackingRepository::trackScreen() {
    m_dataSource->sendScreen(AnalyticsScreenDataModel(5, {}, kPage, std::nullopt, std::string("informations")));
}

void ForumNotificationsTrackingRepository::trackToggle(bool isOn) {
    m_dataSource->sendClick({kPage}, 7, isOn ? "toggle_on" : "toggle_off");
}

}  // namespace quorva
