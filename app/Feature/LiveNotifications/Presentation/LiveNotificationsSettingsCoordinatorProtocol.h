#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainModels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// Where the live-score settings lead: a sport's choices, the system's settings of the app,
// the cookie settings.
class LiveNotificationsSettingsCoordinatorProtocol {
public:
    virtual ~LiveNotificationsSettingsCoordinatorProtocol() = default;
    virtual void showSportDetail(std::int64_t sportId, const std::string& sportName,
                                 const std::vector<LiveNotificationTypeDomainModel>& notificationTypes) = 0;
    virtual void openSystemNotificationSettings() = 0;
    virtual void openManageCookies() = 0;
};

}  // namespace quorva
