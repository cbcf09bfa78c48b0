/*
 * Keeps an optional light or dark preference, read over D-Bus from the desktop's settings portal.
 * start() subscribes to the change signal and then sends an asynchronous Read; both answers go
 * through fromPortalValue() to update(), which stores the result and runs the handler only when it
 * differs. The listener is the receiver of the signal, the parent of the pending call and the
 * context of its lambda, so destroying it ends all three.
 */
#include "platform/ui/DesktopColorScheme.h"

#include <QtCore/QVariant>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVariant>

namespace platform::ui {

namespace {
constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
constexpr int kCallTimeoutMs = 2000;
}  // namespace

// Receives the portal's signal; a slot taking the whole message needs no registered types.
class DesktopColorScheme::Listener final : public QObject {
    Q_OBJECT
public:
    Listener(DesktopColorScheme& owner, QDBusConnection connection) : m_owner(owner), m_connection(std::move(connection)) {}
    QDBusConnection& connection() { return m_connection; }

public slots:
    void settingChanged(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 3) return;
        // The portal sends this signal for other settings too, so both the namespace and the key
        // must match.
        if (arguments[0].toString() != QLatin1String(kNamespace) || arguments[1].toString() != QLatin1String(kKey)) return;
        m_owner.update(fromPortalValue(arguments[2]));
    }

private:
    DesktopColorScheme& m_owner;
    QDBusConnection m_connection;
};

DesktopColorScheme::DesktopColorScheme(QString connectionName, QObject* parent)
    : QObject(parent), m_connectionName(std::move(connectionName)) {}

// Defined here because the unique_ptr needs the complete Listener type to delete it.
DesktopColorScheme::~DesktopColorScheme() = default;

void DesktopColorScheme::start() {
    // A later call returns here even if the first found the bus unconnected, since the listener is
    // made before that check.
    if (m_listener) return;
    m_listener = std::make_unique<Listener>(
        *this, m_connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_connectionName));
    QDBusConnection& connection = m_listener->connection();
    if (!connection.isConnected()) return;
    // Subscribed before the Read is sent, so a change between the two is not missed.
    connection.connect(kService, kPath, kInterface, "SettingChanged", m_listener.get(), SLOT(settingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Read");
    read << QString::fromLatin1(kNamespace) << QString::fromLatin1(kKey);
    // A desktop without the portal answers with an error: the scheme stays unknown.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(read, kCallTimeoutMs), m_listener.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_listener.get(), [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QVariant> reply = *call;
        if (reply.isError()) return;
        update(fromPortalValue(reply.value()));
    });
}

std::optional<ColorScheme> DesktopColorScheme::fromPortalValue(const QVariant& value) {
    // A value wrapped twice, variant(variant(1)), is opened in two passes; the third finds a plain
    // number and stops.
    QVariant inner = value;
    // Read wraps the value in a variant of its own; some portals wrap it twice.
    for (int depth = 0; depth < 3; ++depth) {
        if (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>()) {
            inner = inner.value<QDBusVariant>().variant();
        } else if (inner.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument argument = inner.value<QDBusArgument>();
            if (argument.currentType() != QDBusArgument::VariantType) break;
            inner = qdbus_cast<QDBusVariant>(argument).variant();
        } else {
            break;
        }
    }
    bool isNumber = false;
    const uint number = inner.toUInt(&isNumber);
    // toUInt() also converts the text "1" and the boolean true, which would then count as dark, so
    // both types are turned away.
    if (!isNumber || inner.typeId() == QMetaType::QString || inner.typeId() == QMetaType::Bool) return std::nullopt;
    if (number == 1) return ColorScheme::dark;
    if (number == 2) return ColorScheme::light;
    return std::nullopt;
}

void DesktopColorScheme::update(std::optional<ColorScheme> scheme) {
    // Two unknown values compare equal, so a first answer without a preference runs no handler,
    // while going from dark to none does.
    if (scheme == m_scheme) return;
    m_scheme = scheme;
    if (m_onChange) m_onChange();
}

}  // namespace platform::ui

#include "DesktopColorScheme.moc"
