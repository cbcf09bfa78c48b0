#pragma once

#include "platform/net/LocalSocket.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace quorva {

// One running instance per user receives the links: a second start with a link hands it,
// through a local socket, to the running one and exits; the running one passes each link on.
class LinkHandOff final : public QObject {
    Q_OBJECT
public:
    // No link is longer; a peer that sends more is cut off.
    static constexpr std::size_t kMaximumLinkBytes = 4096;

    explicit LinkHandOff(QString socketName, QObject* parent = nullptr);
    ~LinkHandOff() override;

    // This user's socket under the data root (or a per-user name where that path is too long).
    static QString defaultSocketName();

    // True once a running instance took the link; false when none listens.
    bool sendToRunningInstance(const std::string& link);
    // Starts receiving; each link goes to the handler on this thread. Replaces a socket left
    // behind by an instance that died. False when the socket cannot be had.
    bool listen(std::function<void(const std::string&)> onLink);

private:
    struct Peer;

    void accept();
    void read(int peer);

    QString m_socketName;
    std::optional<platform::LocalSocket> m_server;
    QSocketNotifier* m_serverNotifier = nullptr;
    std::map<int, std::unique_ptr<Peer>> m_peers;
    std::function<void(const std::string&)> m_onLink;
};

}  // namespace quorva
