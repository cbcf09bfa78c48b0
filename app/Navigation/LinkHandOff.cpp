#include "app/Navigation/LinkHandOff.h"

#include "app/Utils/Logging/DLog.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QSocketNotifier>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace quorva {

namespace {
// How long a second start waits for the running instance; it runs no event loop yet.
constexpr std::chrono::milliseconds kHandOffWait(2000);
// Unix socket paths are limited to 108 bytes.
constexpr std::size_t kMaximumSocketPath = 100;
constexpr char kEndOfLink = '\n';
// How often a second start looks again for an instance that holds the folder but is not listening yet.
constexpr std::chrono::milliseconds kListenerRetry(20);
}  // namespace

// A connection from another start, and what it sent that makes no whole line yet.
struct LinkHandOff::Peer {
    platform::LocalSocket socket;
    QSocketNotifier* notifier = nullptr;
    std::string pending;
};

LinkHandOff::LinkHandOff(QString socketName, QObject* parent) : QObject(parent), m_socketName(std::move(socketName)) {}

// The notifiers, children of this object, go before the sockets they watch are closed.
LinkHandOff::~LinkHandOff() {
    for (auto& [descriptor, peer] : m_peers) delete peer->notifier;
    delete m_serverNotifier;
}

QString LinkHandOff::socketNameFor(const std::filesystem::path& dataRoot) {
    std::error_code error;
    std::filesystem::create_directories(dataRoot, error);
    const std::string path = (dataRoot / "links.socket").string();
    if (!error && path.size() <= kMaximumSocketPath) return QString::fromStdString(path);
    // Each data folder has its own instance, so its own name.
    const QByteArray folderHash =
        QCryptographicHash::hash(QByteArray::fromStdString(dataRoot.lexically_normal().string()), QCryptographicHash::Sha256);
    return QStringLiteral("quorva-sport-links-%1-%2").arg(::getuid()).arg(QString::fromLatin1(folderHash.toHex().left(16)));
}

std::optional<std::string> LinkHandOff::refusal(std::string_view link) {
    if (link.size() > kMaximumLinkBytes) {
        return "the link is " + std::to_string(link.size()) + " bytes long, more than " + std::to_string(kMaximumLinkBytes);
    }
    // One link a line: a link with a line break would arrive as two.
    if (link.find_first_of("\r\n") != std::string_view::npos) return std::string("the link holds a line break");
    return std::nullopt;
}

bool LinkHandOff::sendToRunningInstance(const std::string& link, std::chrono::milliseconds patience) {
    if (refusal(link)) return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto socket = platform::LocalSocket::connect(m_socketName.toStdString(), kHandOffWait);
    while (!socket && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kListenerRetry);
        socket = platform::LocalSocket::connect(m_socketName.toStdString(), kHandOffWait);
    }
    return socket && socket->writeAll(link + kEndOfLink);
}

bool LinkHandOff::listen(std::function<void(const std::string&)> onLink) {
    m_onLink = std::move(onLink);
    // A live instance keeps its links; listening would take its socket over.
    if (platform::LocalSocket::connect(m_socketName.toStdString(), kHandOffWait)) {
        DLog::warning("Another instance receives the links", QUORVA_LOG_SITE);
        return false;
    }
    // A socket left by an instance that died is replaced.
    std::string error;
    m_server = platform::LocalSocket::listen(m_socketName.toStdString(), error);
    if (!m_server) {
        DLog::warning("Links from other starts cannot be received: " + error, QUORVA_LOG_SITE);
        return false;
    }
    m_serverNotifier = new QSocketNotifier(m_server->descriptor(), QSocketNotifier::Read, this);
    connect(m_serverNotifier, &QSocketNotifier::activated, this, [this] { accept(); });
    return true;
}

void LinkHandOff::accept() {
    while (auto socket = m_server->accept()) {
        const int descriptor = socket->descriptor();
        auto peer = std::make_unique<Peer>(Peer{std::move(*socket)});
        peer->notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(peer->notifier, &QSocketNotifier::activated, this, [this, descriptor] { read(descriptor); });
        m_peers[descriptor] = std::move(peer);
        read(descriptor);
    }
}

void LinkHandOff::read(int descriptor) {
    const auto found = m_peers.find(descriptor);
    if (found == m_peers.end()) return;
    Peer& peer = *found->second;
    // Never hold more than one link and its end mark.
    const bool open = peer.socket.readAvailable(peer.pending, kMaximumLinkBytes + 1 - peer.pending.size());
    std::size_t lineStart = 0;
    for (auto end = peer.pending.find(kEndOfLink); end != std::string::npos; end = peer.pending.find(kEndOfLink, lineStart)) {
        const std::string link = peer.pending.substr(lineStart, end - lineStart);
        lineStart = end + 1;
        if (m_onLink) m_onLink(link);
    }
    peer.pending.erase(0, lineStart);
    const bool tooLong = peer.pending.size() > kMaximumLinkBytes;
    if (tooLong) DLog::warning("A link longer than " + std::to_string(kMaximumLinkBytes) + " bytes was refused", QUORVA_LOG_SITE);
    if (open && !tooLong) return;
    // What a peer leaves without an end mark when it goes is no link.
    peer.notifier->setEnabled(false);
    peer.notifier->deleteLater();
    m_peers.erase(found);
}

}  // namespace quorva
