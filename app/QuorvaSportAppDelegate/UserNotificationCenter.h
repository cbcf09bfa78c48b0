#pragma once

#include "app/QuorvaSportAppDelegate/AppDelegateModels.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Who answers for notifications delivered to the app.
class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    // The completion gets the presentation options.
    virtual void willPresent(const platform::PushNotification& notification, std::function<void(int)> completion) = 0;
    virtual void didReceive(const NotificationResponse& response, std::function<void()> completion) = 0;
};

// The app's notification centre: the categories the app declares and the delegate that
// answers for deliveries. Main thread only.
class UserNotificationCenter {
public:
    static UserNotificationCenter& current();

    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) { m_delegate = std::move(delegate); }
    std::shared_ptr<UserNotificationCenterDelegate> delegate() const { return m_delegate.lock(); }
    void setNotificationCategories(std::vector<NotificationCategory> categories) { m_categories = std::move(categories); }
    const std::vector<NotificationCategory>& categories() const { return m_categories; }

private:
    std::weak_ptr<UserNotificationCenterDelegate> m_delegate;
    std::vector<NotificationCategory> m_categories;
};

}  // namespace quorva
