#pragma once

#include "app/Navigation/LinkMessage.h"
#include "platform/net/LocalSocket.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSocketNotifier;
class QTimer;

namespace quorva {

// One running instance per data folder receives the links: a second start hands its link, or
// without one a request to come forward (an empty message), through a local socket to the
// running one and exits; the running one passes the messages on. Each start sends one message
// on its own connection; a burst of them is passed on as its last link, once.
class LinkHandOff final : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMaximumLinkBytes = LinkMessage::kMaximumLinkBytes;

    // What the receiver gives its peers.
    struct Limits {
        // A peer that has not sent its whole message by then is cut off.
        std::chrono::milliseconds peerDeadline{2000};
        // Further starts wait in the socket's queue while this many are open; at most this
        // many are taken at one turn of the run loop, so a flood never holds it.
        std::size_t maximumPeers = 16;
        // Messages that arrive within this of the first are one burst, and so are the starts
        // still waiting in the socket's queue when it ends.
        std::chrono::milliseconds burst{100};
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
    // that is still starting to listen.
    bool sendToRunningInstance(const std::string& link, std::chrono::milliseconds patience = {});
    // Starts receiving; each message goes to the handler on this thread. Replaces a socket left
    // behind by an instance that died. False when the socket cannot be had.
    bool listen(std::function<void(const std::string&)> onLink);

private:
    struct Peer;

    void accept();
    void read(int peer);
    // True once a connection is done with: its link taken, refused, or gone without an end mark.
    bool conclude(const std::string& received, bool open);
    void drop(int peer);
    void take(const std::string& message);

    QString m_socketName;
    Limits m_limits;
    std::optional<platform::LocalSocket> m_server;
    QSocketNotifier* m_serverNotifier = nullptr;
    std::map<int, std::unique_ptr<Peer>> m_peers;
    std::function<void(const std::string&)> m_onLink;
    // The burst's message to pass on, when its time comes.
    std::optional<std::string> m_latest;
    QTimer* m_burstTimer = nullptr;
};

}  // namespace quorva
