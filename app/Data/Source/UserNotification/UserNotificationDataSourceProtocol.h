#pragma once

#include "platform/notifications/LocalNotificationRequest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

enum class SystemNotificationsStatus { notDetermined, authorized, denied };

using UserNotificationRequest = platform::LocalNotificationRequest;

struct UserNotificationDataSourceError {
    enum class Kind { mapping, center };
    Kind kind = Kind::mapping;
    std::string message;
};

// The app's only door to its notification centre: authorization and pending local
// notifications. Completions run on the thread the centre answers on.
class UserNotificationDataSourceProtocol {
public:
    using AddCompletion = std::function<void(std::optional<UserNotificationDataSourceError>)>;

    virtual ~UserNotificationDataSourceProtocol() = default;
    virtual void systemNotificationsStatus(std::function<void(SystemNotificationsStatus)> completion) = 0;
    // True exactly when the status is authorized.
    virtual void areSystemNotificationsAuthorized(std::function<void(bool)> completion) = 0;
    virtual void requestAuthorization() = 0;
    virtual void getPendingNotificationRequests(std::function<void(std::vector<UserNotificationRequest>)> completion) = 0;
    virtual void addNotificationRequest(const UserNotificationRequest& request, AddCompletion completion) = 0;
    virtual void removePendingNotificationRequests(const std::vector<std::string>& identifiers) = 0;
};

}  // namespace quorva
