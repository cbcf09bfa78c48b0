#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A stream socket between processes of this user (AF_UNIX), closed with the object. A name
// with a '/' is the socket file's path; any other name is a file in the user's private runtime
// folder, never in the shared temporary folder, where another user could listen first.
class LocalSocket {
public:
    // Connects to whoever listens at the name; empty when nobody does, or when the listener
    // belongs to another user. Connecting and each write give up after `timeout`.
    static std::optional<LocalSocket> connect(const std::string& name, std::chrono::milliseconds timeout);
    // Listens at the name, reachable by this user only. A file already there is replaced: the
    // caller makes sure no live listener owns it. Empty, with the reason, when it cannot.
    static std::optional<LocalSocket> listen(const std::string& name, std::string& error);
    // The socket file of a name; empty when a plain name has no private runtime folder to live in.
    static std::string pathFor(const std::string& name);
    // $XDG_RUNTIME_DIR when it is a folder of this user that no one else may enter.
    static std::optional<std::string> privateRuntimeFolder();

    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    // A listening socket also removes its file.
    ~LocalSocket();

    int descriptor() const { return m_fd; }
    // The user of the process at the other end of a connected socket.
    std::optional<unsigned> peerUser() const;

    // The next waiting connection, without blocking; empty when none waits.
    std::optional<LocalSocket> accept();
    // True while a connection waits to be accepted on a listening socket (without blocking).
    bool hasWaitingConnection() const;
    bool writeAll(std::string_view data);
    // Appends what has arrived, at most `limit` bytes, without blocking. False once the peer
    // has closed (or the socket failed) and nothing more will come.
    bool readAvailable(std::string& into, std::size_t limit);
    // Waits up to `timeout` for something to read, or for the peer's end; false when neither came.
    bool waitReadable(std::chrono::milliseconds timeout) const;

private:
    explicit LocalSocket(int fd, std::string listeningPath = {});
    void close();

    int m_fd = -1;
    std::string m_listeningPath;
};

}  // namespace platform
