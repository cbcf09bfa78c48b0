#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The quorva-fake-portal executable: QUORVA_FAKE_PORTAL_EXECUTABLE (build define or environment).
std::string fakePortalExecutable();

// A session bus of the test's own, with the desktop's settings portal on it reporting a colour
// scheme (0 no preference, 1 dark, 2 light) until told another. Both processes end with it.
class DesktopPortalBus {
public:
    explicit DesktopPortalBus(int scheme) {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_daemon.waitForReadyRead(10000)) {
            ADD_FAILURE() << "dbus-daemon gave no address";
            return;
        }
        m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
        m_portal.start(QString::fromStdString(fakePortalExecutable()), {m_address, QString::number(scheme)});
        if (!m_portal.waitForReadyRead(10000) || m_portal.readLine().trimmed() != "ready") {
            ADD_FAILURE() << "the portal did not join the bus";
        }
    }
    ~DesktopPortalBus() {
        m_portal.closeWriteChannel();
        if (!m_portal.waitForFinished(5000)) m_portal.kill();
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) m_daemon.kill();
    }
    DesktopPortalBus(const DesktopPortalBus&) = delete;
    DesktopPortalBus& operator=(const DesktopPortalBus&) = delete;

    const QString& address() const { return m_address; }
    // The desktop switches its scheme: the portal announces it.
    void setScheme(int scheme) {
        m_portal.write(QByteArray::number(scheme) + '\n');
        m_portal.waitForBytesWritten(5000);
    }

private:
    QProcess m_daemon;
    QProcess m_portal;
    QString m_address;
};

}  // namespace testsupport
