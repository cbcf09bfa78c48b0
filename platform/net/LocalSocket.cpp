/*
 * Wraps Unix stream sockets in a movable owner of the descriptor and, for a listener, of its
 * socket file. Both connect() and listen() turn a name into a path with pathFor() and then into a
 * kernel address with fillAddress(). A listener is built under a temporary path and renamed into
 * place only once it is listening; accept() then yields non-blocking peers. Failures come back as
 * empty optionals or false, and system calls that a signal interrupts during polling, sending or
 * receiving are retried.
 */
#include "platform/net/LocalSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace platform {

namespace {

bool fillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, so the zeroed array keeps a terminating NUL: with
    // 108 bytes, the longest path is 107.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

}  // namespace

std::optional<std::string> LocalSocket::privateRuntimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder == nullptr || folder[0] != '/') return std::nullopt;
    struct stat status {};
    // lstat does not follow a symbolic link, so a link in place of the folder is refused. The mask
    // 077 covers group and others: mode 0700 passes, 0750 leaves 050 and fails.
    if (::lstat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 077) != 0)
        return std::nullopt;
    return std::string(folder);
}

std::string LocalSocket::pathFor(const std::string& name) {
    // An explicit path is returned as given, without the checks made on the runtime folder.
    if (name.find('/') != std::string::npos) return name;
    const auto folder = privateRuntimeFolder();
    if (!folder || name.empty()) return {};
    return (std::filesystem::path(*folder) / name).string();
}

std::optional<unsigned> LocalSocket::peerUser() const {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

std::optional<LocalSocket> LocalSocket::connect(const std::string& name, std::chrono::milliseconds timeout) {
    sockaddr_un address;
    if (!fillAddress(pathFor(name), address)) return std::nullopt;
    LocalSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.m_fd < 0) return std::nullopt;
    // Bounds both a connect to a listener whose queue is full and each write.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    // Splits the timeout into whole seconds and the rest: 1500 ms gives 1 s and 500000 µs.
    const timeval limit{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
    ::setsockopt(socket.m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(socket.m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    // A listener of another user gets nothing from us.
    if (socket.peerUser() != ::getuid()) return std::nullopt;
    return socket;
}

std::optional<LocalSocket> LocalSocket::listen(const std::string& name, std::string& error) {
    const std::filesystem::path path = pathFor(name);
    if (path.empty()) {
        error = name + ": no private runtime folder for the socket";
        return std::nullopt;
    }
    sockaddr_un address;
    if (!fillAddress(path.string(), address)) {
        error = path.string() + ": path too long for a socket";
        return std::nullopt;
    }
    // Made in a private folder beside the final path, then moved there: no other user can
    // reach it, not even for a moment.
    std::string folder = (path.parent_path() / ".socket-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself and creates the folder with mode 0700.
    if (::mkdtemp(folder.data()) == nullptr) {
        error = path.parent_path().string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const std::string building = folder + "/s";
    sockaddr_un buildingAddress;
    LocalSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // The order matters: the mode is set and the socket listens before the rename makes it
    // visible, so a client that finds the final path finds a ready listener. The rename also
    // replaces an existing file in one step, and the chain stops at the first failure.
    bool listening = socket.m_fd >= 0 && fillAddress(building, buildingAddress) &&
                     ::bind(socket.m_fd, reinterpret_cast<const sockaddr*>(&buildingAddress), sizeof buildingAddress) == 0 &&
                     ::chmod(building.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(socket.m_fd, SOMAXCONN) == 0 &&
                     std::rename(building.c_str(), path.c_str()) == 0;
    // Read before the clean-up below, whose own calls may change errno.
    if (!listening) error = path.string() + ": " + std::strerror(errno);
    ::unlink(building.c_str());
    ::rmdir(folder.c_str());
    if (!listening) return std::nullopt;
    // Set only after the rename succeeded, so a failed attempt never removes a file at the final
    // path.
    socket.m_listeningPath = path.string();
    return socket;
}

LocalSocket::LocalSocket(int fd, std::string listeningPath) : m_fd(fd), m_listeningPath(std::move(listeningPath)) {}

// The source is left with -1 and an empty path, so its destructor neither closes the descriptor
// nor removes the file now owned here.
LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_listeningPath(std::exchange(other.m_listeningPath, {})) {}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_listeningPath = std::exchange(other.m_listeningPath, {});
    }
    return *this;
}

LocalSocket::~LocalSocket() { close(); }

// Resets both members as it releases them, so a second call does nothing.
void LocalSocket::close() {
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
    if (!m_listeningPath.empty()) ::unlink(std::exchange(m_listeningPath, {}).c_str());
}

std::optional<LocalSocket> LocalSocket::accept() {
    // The flags are given again because an accepted socket does not inherit them from the
    // listener.
    const int peer = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) return std::nullopt;
    return LocalSocket(peer);
}

bool LocalSocket::hasWaitingConnection() const {
    pollfd watched{m_fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & POLLIN) != 0;
}

bool LocalSocket::waitReadable(std::chrono::milliseconds timeout) const {
    // A fixed end time keeps signals from lengthening the wait: interrupted after 150 of 200 ms,
    // the next poll gets about 50.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{m_fd, POLLIN, 0};
        // Clamped at 0, since poll takes a negative timeout as waiting without end.
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count())));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

bool LocalSocket::writeAll(std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t written = ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A send may take only part: if 4 of 10 bytes went, the next round sends the other 6.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool LocalSocket::readAvailable(std::string& into, std::size_t limit) {
    char buffer[4096];
    while (limit > 0) {
        // Never asks for more than the limit leaves: with 5000, at most 4096 bytes come first, and
        // 904 remain after a full read.
        const ssize_t got = ::recv(m_fd, buffer, std::min(sizeof buffer, limit), 0);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            limit -= static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // Zero means the peer has closed and gives false; having nothing to read for now gives
        // true. Bytes appended earlier in the call stay in `into` either way.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

}  // namespace platform
