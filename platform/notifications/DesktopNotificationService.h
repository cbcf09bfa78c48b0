#pragma once

#include "platform/notifications/LocalNotificationRequest.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDBusConnection;

namespace platform {

// The desktop's notification service (org.freedesktop.Notifications) on a D-Bus connection.
// When the bus has no such service, nothing is shown and the caller keeps its own banner.
// Main thread only.
class DesktopNotificationService final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    // The action key the service sends back for a click on the notification itself.
    static constexpr const char* kDefaultAction = "default";

    using OnAction = std::function<void(const LocalNotificationRequest&, const std::string& actionKey)>;

    // On the named connection opened beforehand (QDBusConnection::connectToBus), or on the
    // session bus when the name is empty. The D-Bus types stay inside, so users of this
    // header need no D-Bus headers.
    DesktopNotificationService(const QString& connectionName, QString applicationName, QObject* parent = nullptr);
    ~DesktopNotificationService() override;

    bool isAvailable() const;
    // True when the call went out to the service. `actions` are offered beside the
    // notification itself, as key and title.
    bool notify(const LocalNotificationRequest& request, const std::vector<std::pair<std::string, std::string>>& actions);
    void setOnAction(OnAction onAction) { m_onAction = std::move(onAction); }

private slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    struct Bus;
    QDBusConnection& connection() const;

    QString m_connectionName;
    mutable std::unique_ptr<Bus> m_bus;
    QString m_applicationName;
    // What the service shows, by its id, until it is closed or acted on.
    std::map<uint, LocalNotificationRequest> m_shown;
    OnAction m_onAction;
};

}  // namespace platform
