#pragma once

#include <functional>

namespace quorva {

// The forum choice "is_optin_forum" of the push profile and the system's permission.
class ForumNotificationsRepositoryProtocol {
public:
    virtual ~ForumNotificationsRepositoryProtocol() = default;
    // A failed write is only logged.
    virtual void setForumNotifications(bool isOptin) = 0;
    // True unless the profile holds false: absent, or not a Boolean, reads true.
    virtual void getForumNotifications(std::function<void(bool)> completion) = 0;
    virtual void isSystemNotificationsAuthorized(std::function<void(bool)> completion) = 0;
};

}  // namespace quorva
