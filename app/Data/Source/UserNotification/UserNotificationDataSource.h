#pragma once

#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "platform/notifications/LocalNotificationCenter.h"

#include <functional>
#include <memory>

namespace quorva {

// Over the app's own notification centre; it answers at once, on the calling thread.
class UserNotificationDataSource final : public UserNotificationDataSourceProtocol {
public:
    // `isTurnedOffByPlayer`: whether the player turned the reminders off in the app, which the
    // desktop reads as a refusal (it has no system setting of its own); may be empty.
    explicit UserNotificationDataSource(std::shared_ptr<platform::LocalNotificationCenter> center,
                                        std::function<bool()> isTurnedOffByPlayer = {})
        : m_center(std::move(center)), m_isTurnedOffByPlayer(std::move(isTurnedOffByPlayer)) {}

    void systemNotificationsStatus(std::function<void(SystemNotificationsStatus)> completion) override;
    void areSystemNotificationsAuthorized(std::function<void(bool)> completion) override;
    // The desktop grants local notifications without asking; a refusal is the player's own
    // setting, so there is nothing to ask here.
    void requestAuthorization() override {}
    void getPendingNotificationRequests(std::function<void(std::vector<UserNotificationRequest>)> completion) override;
    void addNotificationRequest(const UserNotificationRequest& request, AddCompletion completion) override;
    void removePendingNotificationRequests(const std::vector<std::string>& identifiers) override;

private:
    std::shared_ptr<platform::LocalNotificationCenter> m_center;
    std::function<bool()> m_isTurnedOffByPlayer;
};

}  // namespace quorva
