#pragma once

#include <functional>

namespace quorva {

// The player's forum opt-in, the push service's "is_optin_forum" attribute.
class ForumNotificationsDataSourceProtocol {
public:
    virtual ~ForumNotificationsDataSourceProtocol() = default;
    // A refused write is only logged.
    virtual void setForumNotifications(bool isOptin) = 0;
    // The stored value when it is a Boolean, else true.
    virtual void getForumNotifications(std::function<void(bool)> completion) = 0;
};

}  // namespace quorva
