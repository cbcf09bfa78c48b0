#pragma once

#include "app/QuorvaSportAppDelegate/AppDelegateModels.h"
#include "app/QuorvaSportAppDelegate/LocalNotificationBanner.h"
#include "platform/notifications/DesktopNotificationService.h"
#include "platform/notifications/LocalNotificationCenter.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorva {

// Shows the due local notifications of the centre: in a banner over the window, and through the
// desktop's notification service when the session has one. A tap on either comes back as a
// notification response.
class LocalNotificationDelivery final : public QObject {
public:
    using Respond = std::function<void(const NotificationResponse&)>;
    // The actions the desktop offers beside the notification itself, by category: key and title.
    using Actions = std::function<std::vector<std::pair<std::string, std::string>>(const std::string& category)>;

    // `desktop` may be null; `window` hosts the banner.
    LocalNotificationDelivery(std::shared_ptr<platform::LocalNotificationCenter> center, QWidget* window,
                              platform::DesktopNotificationService* desktop, Actions actions, Respond respond);

    // Looks for due notifications at once, then on every tick of the run loop's timer.
    void start(std::chrono::milliseconds interval);
    LocalNotificationBanner* banner() const { return m_banner; }

    // The response to a tap; `actionIdentifier` as the delegate knows it.
    static NotificationResponse response(const platform::LocalNotificationRequest& request, std::string actionIdentifier);

private:
    void deliver(const platform::LocalNotificationRequest& request);

    std::shared_ptr<platform::LocalNotificationCenter> m_center;
    QPointer<LocalNotificationBanner> m_banner;
    QPointer<platform::DesktopNotificationService> m_desktop;
    Actions m_actions;
    Respond m_respond;
    QTimer m_timer;
};

}  // namespace quorva
