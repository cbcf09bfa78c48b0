/*
 * The interface through which the forum-notification view model reports screen views and switch
 * changes.
 */
#pragma once

namespace quorva {

class ForumNotificationsTrackingUseCaseProtocol {
public:
    virtual ~ForumNotificationsTrackingUseCaseProtocol() = default;
    virtual void trackScreen() = 0;
    virtual void trackToggle(bool isOn) = 0;
};

}  // namespace quorva
