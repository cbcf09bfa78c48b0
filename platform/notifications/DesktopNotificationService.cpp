/*
 * Shows local notifications through the desktop's D-Bus notification service and carries clicks on
 * them back to the app. notify() sends the call without waiting and, when the reply brings an id,
 * keeps the request in m_shown under it. The service's signals then use that id: an action hands
 * the request to the stored callback, a closing drops it. The bus and both signal subscriptions
 * are set up together, at the first call that needs them.
 */
#include "platform/notifications/DesktopNotificationService.h"

#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusReply>

#include <memory>

namespace platform {

namespace {
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 2000;
}  // namespace

struct DesktopNotificationService::Bus {
    QDBusConnection connection;
};

DesktopNotificationService::DesktopNotificationService(const QString& connectionName, QString applicationName,
                                                       QObject* parent)
    : QObject(parent), m_connectionName(connectionName), m_applicationName(std::move(applicationName)) {}

// Defined here, where Bus is complete: the unique_ptr in the header cannot delete a
// forward-declared type.
DesktopNotificationService::~DesktopNotificationService() = default;

// Connected at the first use: joining the session bus starts a thread and loads libdbus, which
// a start that shows no notification need not wait for.
QDBusConnection& DesktopNotificationService::connection() const {
    if (!m_bus) {
        // Building a QDBusConnection from a name only looks up a connection already opened under
        // that name; it opens none itself.
        m_bus = std::make_unique<Bus>(Bus{m_connectionName.isEmpty() ? QDBusConnection::sessionBus()
                                                                     : QDBusConnection(m_connectionName)});
        QDBusConnection& connection = m_bus->connection;
        if (connection.isConnected()) {
            // The slots change m_shown, so the receiver must be non-const although this accessor
            // is const.
            auto* self = const_cast<DesktopNotificationService*>(this);
            connection.connect(kService, kPath, kInterface, "ActionInvoked", self, SLOT(actionInvoked(uint, QString)));
            connection.connect(kService, kPath, kInterface, "NotificationClosed", self,
                               SLOT(notificationClosed(uint, uint)));
        }
    }
    return m_bus->connection;
}

bool DesktopNotificationService::isAvailable() const {
    const QDBusConnection& connection = this->connection();
    // interface() is null on a connection that is not up, so it is tested before the call through
    // it.
    if (!connection.isConnected() || !connection.interface()) return false;
    const QDBusReply<bool> registered = connection.interface()->isServiceRegistered(kService);
    return registered.isValid() && registered.value();
}

bool DesktopNotificationService::notify(const LocalNotificationRequest& request,
                                        const std::vector<std::pair<std::string, std::string>>& actions) {
    if (!isAvailable()) return false;
    QDBusConnection& connection = this->connection();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    const QString summary = request.contentTitle && !request.contentTitle->empty()
                                ? QString::fromStdString(*request.contentTitle)
                                : m_applicationName;
    // The service expects one flat list of alternating keys and titles: an action {"open", "Open"}
    // gives default, summary, open, Open.
    QStringList actionList{kDefaultAction, summary};
    for (const auto& [key, title] : actions) actionList << QString::fromStdString(key) << QString::fromStdString(title);
    // The explicit uint and int matter, since D-Bus matches the call by its argument types. Zero
    // replaces no earlier notification, and -1 leaves the display time to the service.
    call << m_applicationName << uint(0) << QString() << summary
         << QString::fromStdString(request.contentBody.value_or("")) << actionList << QVariantMap() << int(-1);
    // Asynchronous, so a slow service never holds up the window.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call, kCallTimeoutMs), this);
    // The request is captured by copy because the reply arrives after notify() has returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<uint> reply = *finished;
        if (!reply.isError()) m_shown[reply.value()] = request;
        finished->deleteLater();
    });
    return true;
}

void DesktopNotificationService::actionInvoked(uint id, const QString& actionKey) {
    const auto found = m_shown.find(id);
    if (found == m_shown.end()) return;
    // Taken out of the map before the callback runs, so the callback may change m_shown and a
    // second action for this id finds nothing.
    const LocalNotificationRequest request = std::move(found->second);
    m_shown.erase(found);
    if (m_onAction) m_onAction(request, actionKey.toStdString());
}

void DesktopNotificationService::notificationClosed(uint id, uint) { m_shown.erase(id); }

}  // namespace platform
