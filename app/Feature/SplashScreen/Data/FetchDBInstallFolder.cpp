/*
 * Ties each installation folder to an flock on the directory itself. make sweeps the container,
 * creates a uniquely named folder and locks it, and the object keeps that descriptor until its
 * destructor. The sweep tries the same lock: it fails while an owner lives, and the system drops
 * it when a process ends, which tells leftovers from folders in use.
 */
#include "app/Feature/SplashScreen/Data/FetchDBInstallFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorva {

namespace fs = std::filesystem;

namespace {

// The folder opened and locked, or -1 when another holder has it (or it cannot be opened).
int lockFolder(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return -1;
    // LOCK_NB fails at once instead of waiting. The lock belongs to this opening of the folder, so
    // a second opening conflicts even within the same process.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

void removeAbandonedFolders(const fs::path& container, const std::string& prefix) {
    std::error_code error;
    for (fs::directory_iterator it(container, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code ignored;
        // is_directory follows links, so the symlink test is what gets a link removed itself.
        if (!it->is_directory(ignored) || it->is_symlink(ignored)) {
            fs::remove(it->path(), ignored);
            continue;
        }
        const int lock = lockFolder(it->path());
        if (lock < 0) continue;  // an installation in progress
        fs::remove_all(it->path(), ignored);
        ::close(lock);
    }
}

}  // namespace

std::string FetchDBInstallFolder::prefix(const std::string& sqliteFilename) { return ".install-" + sqliteFilename + "-"; }

std::shared_ptr<FetchDBInstallFolder> FetchDBInstallFolder::make(const fs::path& container,
                                                                 const std::string& sqliteFilename) {
    const std::string namePrefix = prefix(sqliteFilename);
    removeAbandonedFolders(container, namePrefix);
    std::string pattern = (container / (namePrefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return nullptr;
    // Until this lock is held another sweep can claim the new folder; make then returns nullptr.
    const int lock = lockFolder(pattern);
    if (lock < 0) {
        std::error_code ignored;
        fs::remove_all(pattern, ignored);
        return nullptr;
    }
    return std::shared_ptr<FetchDBInstallFolder>(new FetchDBInstallFolder(fs::path(pattern), lock));
}

FetchDBInstallFolder::~FetchDBInstallFolder() {
    std::error_code ignored;
    // Deleting before the close keeps sweeps out until the content is gone.
    fs::remove_all(m_path, ignored);
    ::close(m_lock);
}

}  // namespace quorva
