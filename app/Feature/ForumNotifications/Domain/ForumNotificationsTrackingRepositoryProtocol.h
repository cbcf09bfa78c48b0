#pragma once

namespace quorva {

// What the forum-notification screen sends to web analytics.
class ForumNotificationsTrackingRepositoryProtocol {
public:
    virtual ~ForumNotificationsTrackingRepositoryProtocol() = default;
    virtual void trackScreen() = 0;
    virtual void trackToggle(bool isOn) = 0;
};

}  // namespace quorva
