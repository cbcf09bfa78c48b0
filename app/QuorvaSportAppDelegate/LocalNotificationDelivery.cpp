/*
 * Shows the requests that the notification centre finds due, in the window's banner and through
 * the desktop service when it is available. The timer calls deliverDue() on the centre, the centre
 * calls the registered deliverer, and deliver() passes the request to both outlets. A tap on
 * either is turned into the same kind of response and sent to one callback.
 */
#include "app/QuorvaSportAppDelegate/LocalNotificationDelivery.h"

namespace quorva {

LocalNotificationDelivery::LocalNotificationDelivery(std::shared_ptr<platform::LocalNotificationCenter> center,
                                                     QWidget* window, platform::DesktopNotificationService* desktop,
                                                     Actions actions, Respond respond)
    : m_center(std::move(center)),
      m_banner(new LocalNotificationBanner(window)),
      m_desktop(desktop),
      m_actions(std::move(actions)),
      m_respond(std::move(respond)) {
    m_banner->setOnTap([this](const platform::LocalNotificationRequest& request) {
        if (m_respond) m_respond(response(request, NotificationResponse::kDefaultActionIdentifier));
    });
    if (m_desktop) {
        m_desktop->setOnAction([this](const platform::LocalNotificationRequest& request, const std::string& key) {
            // Both outlets show the same request, so an answer on the desktop takes the banner
            // down too.
            if (m_banner) m_banner->hide();
            // The service's own default key becomes the delegate's default identifier; other keys
            // pass through unchanged.
            const std::string action =
                key == platform::DesktopNotificationService::kDefaultAction ? NotificationResponse::kDefaultActionIdentifier : key;
            if (m_respond) m_respond(response(request, action));
        });
    }
    // The centre outlives this object: a delivery after it is gone is dropped.
    QPointer<LocalNotificationDelivery> self(this);
    m_center->addDeliverer([self](const platform::LocalNotificationRequest& request) {
        if (self) self->deliver(request);
    });
    connect(&m_timer, &QTimer::timeout, this, [this] { m_center->deliverDue(); });
}

void LocalNotificationDelivery::start(std::chrono::milliseconds interval) {
    m_center->deliverDue();
    m_timer.start(interval);
}

NotificationResponse LocalNotificationDelivery::response(const platform::LocalNotificationRequest& request,
                                                         std::string actionIdentifier) {
    NotificationResponse made;
    made.notification.identifier = request.identifier;
    // Strings are copied as they are and other values become compact JSON text, so the number 3
    // arrives as "3". Invalid UTF-8 is replaced instead of making dump() throw. User info that is
    // not an object leaves the payload empty.
    if (request.contentUserInfo && request.contentUserInfo->is_object()) {
        for (const auto& [key, value] : request.contentUserInfo->items())
            made.notification.payload[key] =
                value.is_string() ? value.get<std::string>()
                                  : value.dump(-1, ' ', false, platform::JsonValue::error_handler_t::replace);
    }
    made.categoryIdentifier = request.contentCategoryIdentifier;
    made.actionIdentifier = std::move(actionIdentifier);
    return made;
}

void LocalNotificationDelivery::deliver(const platform::LocalNotificationRequest& request) {
    // A parent window may delete the banner first; the QPointer then reads null and the desktop is
    // still served.
    if (m_banner) m_banner->present(request);
    if (m_desktop && m_desktop->isAvailable())
        m_desktop->notify(request, m_actions ? m_actions(request.contentCategoryIdentifier)
                                             : std::vector<std::pair<std::string, std::string>>{});
}

}  // namespace quorva
