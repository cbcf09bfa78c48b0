#pragma once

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

namespace quorva {

// One running instance per data folder receives the links: a second start hands its link, or
// without one a request to come forward (an empty message), through a local socket to the
// running one and exits; the running one passes each message on.
class LinkHandOff final : public QObject {
    Q_OBJECT
public:
    // No link is longer; a peer that sends more is cut off.
    static constexpr std::size_t kMaximumLinkBytes = 4096;

    explicit LinkHandOff(QString socketName, QObject* parent = nullptr);
    ~LinkHandOff() override;

    // The socket of the instance that owns `dataRoot`: a file in it, or where that path is too
    // long, a name of this user and that folder.
    static QString socketNameFor(const std::filesystem::path& dataRoot);

    // Why a link cannot be handed over (too long, or a line break in it); empty when it can.
    static std::optional<std::string> refusal(std::string_view link);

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

    QString m_socketName;
    std::optional<platform::LocalSocket> m_server;
    QSocketNotifier* m_serverNotifier = nullptr;
    std::map<int, std::unique_ptr<Peer>> m_peers;
    std::function<void(const std::string&)> m_onLink;
};

}  // namespace quorva
