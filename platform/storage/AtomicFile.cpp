/*
 * Replaces a file in one step: write() fills a temporary file beside the target, syncs it and
 * renames it over the target, so a reader finds either the old content or the new. The removal
 * functions delete temporaries that an interrupted write left, recognised by isTemporaryName().
 * They must not run during a write to the same target, whose temporary matches as well.
 */
#include "platform/storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view kUniqueSuffix = "XXXXXX";

bool writeAll(int fd, std::string_view content) {
    std::size_t written = 0;
    while (written < content.size()) {
        // write() may take fewer bytes than asked: if 4 of 10 are accepted, the next round sends
        // the other 6. A call interrupted by a signal is repeated.
        const auto n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string failure(const char* step, const std::filesystem::path& path, int code) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(code);
}

void removeMatching(const std::filesystem::path& directory, std::string_view fileName) {
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) return;
    for (const auto& entry : entries) {
        if (!entry.is_regular_file(error)) continue;
        if (AtomicFile::isTemporaryName(entry.path().filename().string(), fileName)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace

Result<Unit, std::string> AtomicFile::write(const std::filesystem::path& path, std::string_view content, mode_t mode) {
    if (!path.has_filename()) return err("no file name in " + path.string());
    const auto directory = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return err("cannot create " + directory.string() + ": " + error.message());

    // The temporary shares the target's directory because rename() does not work across file
    // systems. For "a.txt" the pattern is ".a.txt.XXXXXX"; mkostemp() replaces the X's in place,
    // so afterwards `pattern` holds the real name.
    auto pattern = (directory / ("." + path.filename().string() + "." + std::string(kUniqueSuffix))).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return err(failure("cannot create a temporary file for", path, errno));
    const std::filesystem::path temporary = pattern;
    int code = 0;
    // mkostemp() creates the file for its owner only, so the mode is set here. The sync comes
    // before the rename, so the target's name does not get to point at content not yet on disk.
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, content) || ::fsync(fd) != 0) code = errno;
    // The descriptor is closed even after a failure, and the first error code is the one reported.
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) code = errno;
    if (code != 0) {
        std::filesystem::remove(temporary, error);
        return err(failure("cannot write", path, code));
    }
    // The rename is a change to the directory, which needs its own sync to last through a power
    // loss. A failure here is not reported, as the file is already replaced.
    syncDirectory(directory);
    return ok();
}

bool AtomicFile::isTemporaryName(std::string_view name, std::string_view fileName) {
    // "." + file name + "." + six characters; the file name itself is not empty.
    const std::size_t minimum = 2 + kUniqueSuffix.size() + std::max<std::size_t>(fileName.size(), 1);
    // For "a.txt" the minimum is 2 + 6 + 5 = 13, exactly the length of ".a.txt.Ab12Cd"; the second
    // dot is expected just before the last six characters.
    if (name.size() < minimum || name.front() != '.' || name[name.size() - kUniqueSuffix.size() - 1] != '.') return false;
    return fileName.empty() || (name.size() == minimum && name.substr(1, fileName.size()) == fileName);
}

void AtomicFile::removeLeftovers(const std::filesystem::path& path) {
    removeMatching(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), path.filename().string());
}

// The empty name matches temporaries of any target in the directory.
void AtomicFile::removeLeftoversIn(const std::filesystem::path& directory) { removeMatching(directory, {}); }

}  // namespace platform
