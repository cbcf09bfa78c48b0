// quorva-fake-portal ADDRESS VALUE: joins the bus at ADDRESS as the desktop's settings portal and
// answers the colour scheme's reading with VALUE (0 no preference, 1 dark, 2 light). Each line
// read on its standard input is a new value, announced as the portal announces a change. It
// prints "ready" once it answers, and ends with its standard input.
#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtDBus/QDBusVirtualObject>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";

class SettingsPortal final : public QDBusVirtualObject {
public:
    SettingsPortal(QDBusConnection connection, uint value) : m_connection(std::move(connection)), m_value(value) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String(kInterface) || message.member() != QLatin1String("Read")) return false;
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() == 2 && arguments[0].toString() == "org.freedesktop.appearance" &&
            arguments[1].toString() == "color-scheme") {
            // The portal's reading wraps the value in a variant of its own.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(m_value))))));
        } else {
            connection.send(message.createErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found"));
        }
        return true;
    }
    void change(uint value) {
        m_value = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme") << QVariant::fromValue(QDBusVariant(value));
        m_connection.send(signal);
    }

private:
    QDBusConnection m_connection;
    uint m_value;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorva-fake-portal ADDRESS VALUE\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), "portal");
    if (!bus.isConnected()) return 3;
    SettingsPortal portal(bus, static_cast<uint>(std::stoul(argv[2])));
    if (!bus.registerVirtualObject(kPath, &portal) || !bus.registerService(kService)) return 4;
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string line;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) return QCoreApplication::quit();
        for (ssize_t i = 0; i < read; ++i) {
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            portal.change(static_cast<uint>(std::stoul(line)));
            line.clear();
        }
    });
    return application.exec();
}
