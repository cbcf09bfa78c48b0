/*
 * Takes an exclusive flock on a file in the data folder and ties it to an object that owns the
 * descriptor. The lock belongs to the open descriptor, so closing it is the release, and a second
 * acquire in the same process is refused as well. The lock file stays in the folder afterwards;
 * its presence alone means nothing.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {

Result<DataFolderLock, DataFolderLockError> DataFolderLock::acquire(const std::filesystem::path& folder) {
    using Kind = DataFolderLockError::Kind;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return err(DataFolderLockError{Kind::failed, folder.string() + ": " + error.message()});
    const std::filesystem::path file = folder / kLockFileName;
    // O_NOFOLLOW makes the open fail when the lock file's name is a symbolic link.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return err(DataFolderLockError{Kind::failed, file.string() + ": " + std::strerror(errno)});
    int locked = 0;
    // A signal may interrupt the call, which is then simply repeated.
    while ((locked = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        // Saved first, because close() may overwrite errno.
        const int cause = errno;
        ::close(descriptor);
        if (cause == EWOULDBLOCK) {
            return err(DataFolderLockError{Kind::heldByAnother, file.string() + " is held by another process"});
        }
        return err(DataFolderLockError{Kind::failed, file.string() + ": " + std::strerror(cause)});
    }
    return ok(DataFolderLock(folder, descriptor));
}

DataFolderLock::DataFolderLock(std::filesystem::path folder, int descriptor)
    : m_folder(std::move(folder)), m_descriptor(descriptor) {}

// The source is left with -1, so just one destructor closes the descriptor.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : m_folder(std::move(other.m_folder)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_folder = std::move(other.m_folder);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

}  // namespace platform
