#pragma once

#include <functional>

namespace quorva {

// The system's notification permission as the consent use case asks for it.
class NotificationAuthorizationRequesterProtocol {
public:
    virtual ~NotificationAuthorizationRequesterProtocol() = default;
    // Badge, sound and alert; the completion gets whether it was granted.
    virtual void requestAuthorization(std::function<void(bool granted)> completion) = 0;
    virtual void registerForRemoteNotifications() = 0;
};

}  // namespace quorva
