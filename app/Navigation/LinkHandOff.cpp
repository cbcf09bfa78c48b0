#include "app/Navigation/LinkHandOff.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/qt/QtMainQueue.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QSocketNotifier>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace quorva {

namespace {
// How long a second start waits for the running instance; it runs no event loop yet.
constexpr std::chrono::milliseconds kHandOffWait(2000);
// Unix socket paths are limited to 108 bytes.
constexpr std::size_t kMaximumSocketPath = 100;
// How often a second start looks again for an instance that holds the folder but is not listening yet.
constexpr std::chrono::milliseconds kListenerRetry(20);
// The least a start waits for the instance's answer on a connection.
constexpr std::chrono::milliseconds kAnswerWait(500);
}  // namespace

// A connection from another start, and what it sent that makes no whole line yet.
struct LinkHandOff::Peer {
    platform::LocalSocket socket;
    QSocketNotifier* notifier = nullptr;
    std::string pending;
    platform::TimePoint taken;
};

LinkHandOff::LinkHandOff(QString socketName, QObject* parent) : LinkHandOff(std::move(socketName), Limits{}, parent) {}

LinkHandOff::LinkHandOff(QString socketName, Limits limits, QObject* parent)
    : QObject(parent), m_socketName(std::move(socketName)), m_limits(limits), m_self(std::make_shared<LinkHandOff*>(this)) {}

// The notifiers, children of this object, go before the sockets they watch are closed.
LinkHandOff::~LinkHandOff() {
    *m_self = nullptr;
    for (auto& [serial, peer] : m_peers) delete peer->notifier;
    delete m_serverNotifier;
}

QString LinkHandOff::socketNameFor(const std::filesystem::path& dataRoot) {
    std::error_code error;
    std::filesystem::create_directories(dataRoot, error);
    // The folder is this user's alone, and the socket in it with it.
    if (!error) std::filesystem::permissions(dataRoot, std::filesystem::perms::owner_all, error);
    const std::string path = (dataRoot / "links.socket").string();
    if (!error && path.size() <= kMaximumSocketPath) return QString::fromStdString(path);
    // Never the shared temporary folder: another user could listen there first.
    if (!platform::LocalSocket::privateRuntimeFolder()) return {};
    // Each data folder has its own instance, so its own name.
    const QByteArray folderHash =
        QCryptographicHash::hash(QByteArray::fromStdString(dataRoot.lexically_normal().string()), QCryptographicHash::Sha256);
    return QStringLiteral("quorva-sport-links-%1").arg(QString::fromLatin1(folderHash.toHex().left(16)));
}

bool LinkHandOff::sendToRunningInstance(const std::string& link, std::chrono::milliseconds patience) {
    if (LinkMessage::refusal(link)) return false;
    const auto started = std::chrono::steady_clock::now();
    // Nobody listening: a start that is still on its way gets `patience`. Cut off before the
    // message was read (the instance makes room under a flood): sent again, for a while longer.
    const auto listenerDeadline = started + patience;
    const auto lastTry = started + std::max(patience, kHandOffWait);
    for (;;) {
        if (auto socket = platform::LocalSocket::connect(m_socketName.toStdString(), kHandOffWait)) {
            switch (handOver(*socket, link, lastTry)) {
            case HandOver::taken: return true;
            case HandOver::refused: return false;
            case HandOver::cutOff: break;
            }
        } else if (std::chrono::steady_clock::now() >= listenerDeadline) {
            return false;
        }
        if (std::chrono::steady_clock::now() >= lastTry) return false;
        std::this_thread::sleep_for(kListenerRetry);
    }
}

LinkHandOff::HandOver LinkHandOff::handOver(platform::LocalSocket& socket, const std::string& link,
                                            std::chrono::steady_clock::time_point deadline) {
    if (!socket.writeAll(link + LinkMessage::kEnd)) return HandOver::cutOff;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Still open and silent at the deadline: the message waits in the instance's socket, and
    // the instance reads it, whether or not this start is still there.
    if (!socket.waitReadable(std::max(left, kAnswerWait))) return HandOver::taken;
    std::string answer;
    socket.readAvailable(answer, 1);
    if (answer.empty()) return HandOver::cutOff;
    return answer.front() == LinkMessage::kRefused ? HandOver::refused : HandOver::taken;
}

bool LinkHandOff::listen(std::function<void(const std::string&)> onLink,
                         std::shared_ptr<platform::DispatchQueueProtocol> timers) {
    m_onLink = std::move(onLink);
    m_timers = std::move(timers);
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
    // Whatever the open peers completed came before the starts still waiting, as a start writes
    // its message as soon as it is connected: they are read first, so the last message taken
    // is the last that arrived, whichever of their notices the run loop comes to first.
    std::vector<std::uint64_t> open;
    for (const auto& [serial, peer] : m_peers) open.push_back(serial);
    for (const std::uint64_t serial : open) read(serial);

    // A few at a time: a flood leaves the run loop its other work (a signal, a timer) between
    // turns, and the notifier fires again for the rest.
    for (std::size_t taken = 0; taken < m_limits.maximumPeers; ++taken) {
        const platform::TimePoint now = timers().now();
        if (m_peers.size() >= m_limits.maximumPeers && now < m_peers.begin()->second->taken + m_limits.shortestChance) {
            // The rest wait in the socket's queue until the one open longest has had its chance.
            m_serverNotifier->setEnabled(false);
            timers().asyncAfter(m_peers.begin()->second->taken + m_limits.shortestChance, [self = std::weak_ptr(m_self)] {
                const auto alive = self.lock();
                if (alive && *alive) (*alive)->resume();
            });
            return;
        }
        auto socket = m_server->accept();
        if (!socket) return;
        // Only starts of this user hand links over; anyone else is closed on at once.
        if (socket->peerUser() != ::getuid()) continue;
        // A start whose whole message is already there is done with at once, without a watch.
        std::string received;
        const bool stillOpen = socket->readAvailable(received, kMaximumLinkBytes + 1);
        if (conclude(*socket, received, stillOpen)) continue;
        // No start waits behind idle peers: the one open longest has had the most time.
        if (m_peers.size() >= m_limits.maximumPeers) {
            const std::uint64_t longest = m_peers.begin()->first;
            read(longest);
            drop(longest);
        }
        const std::uint64_t serial = m_nextPeer++;
        auto peer = std::make_unique<Peer>(Peer{std::move(*socket), nullptr, std::move(received), now});
        peer->notifier = new QSocketNotifier(peer->socket.descriptor(), QSocketNotifier::Read, this);
        connect(peer->notifier, &QSocketNotifier::activated, this, [this, serial] { read(serial); });
        // What arrived before the deadline counts, even when the run loop comes to it late.
        timers().asyncAfter(now + m_limits.peerDeadline, [self = std::weak_ptr(m_self), serial] {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            (*alive)->read(serial);
            (*alive)->drop(serial);
        });
        m_peers[serial] = std::move(peer);
    }
}

platform::DispatchQueueProtocol& LinkHandOff::timers() {
    // Made once a peer comes, which needs the run loop: a receiver may listen before the application exists.
    if (!m_timers) m_timers = std::make_shared<platform::QtMainQueue>();
    return *m_timers;
}

void LinkHandOff::read(std::uint64_t serial) {
    const auto found = m_peers.find(serial);
    if (found == m_peers.end()) return;
    Peer& peer = *found->second;
    // Never hold more than one link and its end mark.
    const bool open = peer.socket.readAvailable(peer.pending, kMaximumLinkBytes + 1 - peer.pending.size());
    // One message a connection.
    if (conclude(peer.socket, peer.pending, open)) drop(serial);
}

bool LinkHandOff::conclude(platform::LocalSocket& peer, const std::string& received, bool open) {
    const auto reading = LinkMessage::read(received);
    // The answer tells the start that its message needs no second sending; a start that is
    // already gone misses nothing.
    if (reading.state == LinkMessage::State::whole) {
        take(reading.message);
        peer.writeAll(std::string(1, LinkMessage::kTaken));
        return true;
    }
    if (reading.state == LinkMessage::State::refused) {
        DLog::warning("A message that is no link was refused", QUORVA_LOG_SITE);
        peer.writeAll(std::string(1, LinkMessage::kRefused));
        return true;
    }
    // What a peer leaves without an end mark when it goes is no link.
    return !open;
}

void LinkHandOff::drop(std::uint64_t serial) {
    const auto found = m_peers.find(serial);
    if (found == m_peers.end()) return;
    Peer& peer = *found->second;
    peer.notifier->setEnabled(false);
    peer.notifier->deleteLater();
    m_peers.erase(found);
    resume();
}

void LinkHandOff::resume() {
    if (!m_serverNotifier || m_serverNotifier->isEnabled()) return;
    m_serverNotifier->setEnabled(true);
    accept();
}

void LinkHandOff::take(const std::string& message) {
    // A link outweighs a request to come forward; a later link an earlier one.
    if (!m_latest || !message.empty()) m_latest = message;
    if (m_burstStart) return;
    m_burstStart = timers().now();
    endBurstAt(*m_burstStart + m_limits.burst);
}

void LinkHandOff::endBurstAt(platform::TimePoint deadline) {
    timers().asyncAfter(deadline, [self = std::weak_ptr(m_self)] {
        const auto alive = self.lock();
        if (alive && *alive) (*alive)->endBurst();
    });
}

void LinkHandOff::endBurst() {
    if (!m_latest || !m_burstStart) return;
    // Starts that wait to be read are part of the burst, however late the run loop comes to
    // them; but starts that keep coming do not hold its link back for long.
    const platform::TimePoint now = timers().now();
    const platform::TimePoint last = *m_burstStart + m_limits.longestBurst;
    if (m_server && m_server->hasWaitingConnection() && now < last) {
        endBurstAt(std::min(now + m_limits.burst, last));
        return;
    }
    const std::string message = std::exchange(m_latest, std::nullopt).value();
    m_burstStart.reset();
    if (m_onLink) m_onLink(message);
}

}  // namespace quorva
