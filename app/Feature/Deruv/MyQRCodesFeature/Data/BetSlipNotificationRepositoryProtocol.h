#pragma once

#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "platform/core/Clock.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The expiry reminders as pending local notifications, one per minute listing every code
// of that minute, and the player's switch.
class BetSlipNotificationRepositoryProtocol {
public:
    using AddCompletion = UserNotificationDataSourceProtocol::AddCompletion;

    virtual ~BetSlipNotificationRepositoryProtocol() = default;

    virtual bool areNotificationsDisabledByUser() const = 0;
    virtual void setAreNotificationsDisabledByUser(bool disabled) = 0;
    virtual void areSystemNotificationsAuthorized(std::function<void(bool)> completion) = 0;
    // Merges the code into the reminder of that minute; `messageDate` is the validity shown.
    virtual void addNotification(const std::string& betSlipId, platform::Date date, platform::Date messageDate,
                                 AddCompletion completion) = 0;
    virtual void removeNotification(const std::string& betSlipId, platform::Date date, platform::Date messageDate) = 0;
    // Only the reminders; other notifications of the app stay.
    virtual void removeAllNotifications() = 0;
    virtual std::optional<std::string> notificationIdentifier(const platform::NotificationTriggerComponents& components) const = 0;
};

}  // namespace quorva
