#include "app/Navigation/LinkHandOff.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/storage/PlatformPaths.h"

#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace quorva {

namespace {
// How long a second start waits for the running instance; it runs no event loop yet.
constexpr int kHandOffWaitMs = 2000;
// Unix socket paths are limited to 108 bytes.
constexpr std::size_t kMaximumSocketPath = 100;
constexpr char kEndOfLink = '\n';
}  // namespace

LinkHandOff::LinkHandOff(QString socketName, QObject* parent) : QObject(parent), m_socketName(std::move(socketName)) {}

LinkHandOff::~LinkHandOff() = default;

QString LinkHandOff::defaultSocketName() {
    const auto root = platform::PlatformPaths().dataRoot();
    std::error_code error;
    std::filesystem::create_directories(root, error);
    const std::string path = (root / "links.socket").string();
    if (!error && path.size() <= kMaximumSocketPath) return QString::fromStdString(path);
    return QStringLiteral("quorva-sport-links-%1").arg(::getuid());
}

bool LinkHandOff::sendToRunningInstance(const std::string& link) {
    // One link a line: a link with a line break would arrive as two.
    if (link.size() > kMaximumLinkBytes || link.find_first_of("\r\n") != std::string::npos) return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(kHandOffWaitMs)) return false;
    socket.write(link.data(), static_cast<qint64>(link.size()));
    socket.write(&kEndOfLink, 1);
    const bool written = socket.waitForBytesWritten(kHandOffWaitMs);
    socket.disconnectFromServer();
    return written;
}

bool LinkHandOff::listen(std::function<void(const std::string&)> onLink) {
    m_onLink = std::move(onLink);
    // A live instance keeps its links; listening would take its socket over.
    QLocalSocket probe;
    probe.connectToServer(m_socketName);
    if (probe.waitForConnected(kHandOffWaitMs)) {
        probe.abort();
        DLog::warning("Another instance receives the links", QUORVA_LOG_SITE);
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] { accept(); });
    if (m_server->listen(m_socketName)) return true;
    // A socket left by an instance that died.
    QLocalServer::removeServer(m_socketName);
    if (m_server->listen(m_socketName)) return true;
    DLog::warning("Links from other starts cannot be received: " + m_server->errorString().toStdString(), QUORVA_LOG_SITE);
    return false;
}

void LinkHandOff::accept() {
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        peer->setParent(this);
        // Never hold more than one link and its end mark.
        peer->setReadBufferSize(static_cast<qint64>(kMaximumLinkBytes) + 1);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] {
            read(peer);
            peer->deleteLater();
        });
        read(peer);
    }
}

void LinkHandOff::read(QLocalSocket* peer) {
    while (peer->canReadLine()) {
        QByteArray line = peer->readLine(static_cast<qint64>(kMaximumLinkBytes) + 2);
        if (!line.endsWith(kEndOfLink)) break;
        line.chop(1);
        if (m_onLink) m_onLink(line.toStdString());
    }
    if (peer->bytesAvailable() > static_cast<qint64>(kMaximumLinkBytes)) {
        DLog::warning("A link longer than " + std::to_string(kMaximumLinkBytes) + " bytes was refused", QUORVA_LOG_SITE);
        peer->abort();
    }
}

}  // namespace quorva
