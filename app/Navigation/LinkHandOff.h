#pragma once

#include "app/Navigation/LinkMessage.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/net/LocalSocket.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSocketNotifier;

namespace quorva {

// One running instance per data folder receives the links: a second start hands its link, or
// without one a request to come forward (an empty message), through a local socket to the
// running one and exits; the running one passes the messages on. Each start sends one message
// on its own connection; a burst of them is passed on as its last link, once: the last whose
// whole message arrived, as far as the receiver can see it arrive.
class LinkHandOff final : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMaximumLinkBytes = LinkMessage::kMaximumLinkBytes;

    // What the receiver gives its peers.
    struct Limits {
        // A peer that has not sent its whole message by then is cut off. A start writes its
        // message as soon as it is connected, so only an idle peer comes near it.
        std::chrono::milliseconds peerDeadline{1000};
        // At most this many peers are open at once, and at most this many starts are taken at
        // one turn of the run loop, so a flood never holds it. A start taken when all are open
        // cuts off the one open longest: idle peers never keep a start waiting in the queue for
        // their deadline.
        std::size_t maximumPeers = 64;
        // ... unless even the one open longest was taken less than this ago: a start that was
        // taken between its connecting and its writing keeps a chance to write.
        std::chrono::milliseconds shortestChance{20};
        // Messages that arrive within this of the first are one burst, and so are the starts
        // still waiting in the socket's queue when it ends, up to `longestBurst`.
        std::chrono::milliseconds burst{100};
        // However many starts keep coming, a burst's link is passed on by then.
        std::chrono::milliseconds longestBurst{500};
    };

    explicit LinkHandOff(QString socketName, QObject* parent = nullptr);
    LinkHandOff(QString socketName, Limits limits, QObject* parent = nullptr);
    ~LinkHandOff() override;

    // The socket of the instance that owns `dataRoot` (made private to this user): a file in
    // it, or where that path is too long, a name of that folder in the user's private runtime
    // folder; empty when there is neither.
    static QString socketNameFor(const std::filesystem::path& dataRoot);

    // True once a running instance took the link (the empty link: the request to come forward);
    // false when the link is refused or none listens. Waits up to `patience` for an instance
    // that is still starting to listen; sends again, for at least a couple of seconds, when the
    // instance cut the connection off before it read the link.
    bool sendToRunningInstance(const std::string& link, std::chrono::milliseconds patience = {});
    // Starts receiving; each message goes to the handler on this thread. Replaces a socket left
    // behind by an instance that died. False when the socket cannot be had. The deadlines and
    // bursts are timed on `timers`, the run loop's main queue when none is given.
    bool listen(std::function<void(const std::string&)> onLink,
                std::shared_ptr<platform::DispatchQueueProtocol> timers = nullptr);

private:
    struct Peer;
    enum class HandOver { taken, refused, cutOff };

    static HandOver handOver(platform::LocalSocket& socket, const std::string& link,
                             std::chrono::steady_clock::time_point deadline);

    void accept();
    void read(std::uint64_t peer);
    // True once a connection is done with: its link taken, refused (either answered to the
    // peer), or gone without an end mark.
    bool conclude(platform::LocalSocket& peer, const std::string& received, bool open);
    void drop(std::uint64_t peer);
    // Takes the starts that wait again, once a peer has gone or had its chance.
    void resume();
    void take(const std::string& message);
    platform::DispatchQueueProtocol& timers();
    void endBurstAt(platform::TimePoint deadline);
    void endBurst();

    QString m_socketName;
    Limits m_limits;
    std::shared_ptr<platform::DispatchQueueProtocol> m_timers;
    // Work left on the timers' queue does nothing once this object is gone.
    std::shared_ptr<LinkHandOff*> m_self;
    std::optional<platform::LocalSocket> m_server;
    QSocketNotifier* m_serverNotifier = nullptr;
    // By the order they were taken in, so the first is the one open longest.
    std::map<std::uint64_t, std::unique_ptr<Peer>> m_peers;
    std::uint64_t m_nextPeer = 0;
    std::function<void(const std::string&)> m_onLink;
    // The burst's message to pass on, when its time comes, and when its first message arrived.
    std::optional<std::string> m_latest;
    std::optional<platform::TimePoint> m_burstStart;
};

}  // namespace quorva
